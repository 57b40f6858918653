// The hosting page, doing what a portal's page would: it starts the game and looks after the session.
import { start } from './fernquill.js';

/** Anyone can write a link to this page, so its query never names a server or code. */
const QUERY_PARAMETERS = ['language', 'level', 'set', 'avatar', 'challenge'];
const SESSION_KEY = 'fernquill.page.session';
const SIGNED_OUT = '-1';

const game = document.getElementById('game');
const otherWindows = new BroadcastChannel('fernquill');
let session = withStorage(() => localStorage.getItem(SESSION_KEY)) ?? SIGNED_OUT;

/** Where the browser refuses storage, the session lasts as long as the page. */
function withStorage(action) {
    try {
        return action();
    } catch {
        return null;
    }
}

window.Profile = {
    getSessionID: () => session,
    /** This page has no sections of its own to show, so the game opens every link. */
    selectLink: () => false,
    updateProfileForAllWindows: (id) => otherWindows.postMessage(id),
    checkGlobalSession(id) {
        session = id;
        withStorage(() => localStorage.setItem(SESSION_KEY, id));
        otherWindows.postMessage(id);
    },
};

otherWindows.onmessage = ({ data: id }) => {
    if (id === session) return game.updateUserProfile?.();
    session = id;
    game.changeSessionID?.(id);
};

const query = [...new URLSearchParams(location.search)];
start(game, Object.fromEntries(query.filter(([name]) => QUERY_PARAMETERS.includes(name)))).catch((error) => {
    console.error(error);
    document.getElementById('status')?.replaceWith('The game could not be loaded. Please try again.');
});
