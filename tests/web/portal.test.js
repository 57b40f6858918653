import assert from 'node:assert/strict';
import test from 'node:test';
import { DESKTOP, STATIC_SERVER, withPlayer } from './browser.js';

const NICKNAME = 'Ёжик 7';
const PASSWORD = 'acorns and ferns';

test('a player joins, signs in by typing and submits a score, and the page shares the session', () =>
    withPlayer({ ...DESKTOP, permissions: ['clipboard-read', 'clipboard-write'] }, async (player, address) => {
        const { page } = player;
        const session = () => page.evaluate(() => Profile.getSessionID());
        const tellGame = (id) => page.evaluate((id) => document.getElementById('game').changeSessionID(id), id);
        const form = { nickname: NICKNAME, password: PASSWORD };
        await page.request.post('/join', { form, headers: { Origin: address }, failOnStatusCode: true });

        await player.open();
        await page.evaluate(() => probe.shortenMode());
        await player.beginEasyMode();
        await player.winLevel();
        await player.follow('btn_submit', 'txt_score_value');
        const score = (await player.find('txt_score_value')).text;
        await player.follow('btn_submit', 'f_nickname');

        await player.tap('f_nickname');
        await page.keyboard.type(`${NICKNAME}x`);
        await page.keyboard.press('Backspace');
        await page.keyboard.press('Tab');
        await page.evaluate((text) => navigator.clipboard.writeText(text), PASSWORD);
        await page.waitForSelector('input[type=password]:focus', { state: 'attached' });
        await page.keyboard.press('Control+V');
        await player.screenshot('login');
        await page.keyboard.press('Enter');

        await player.see('txt_score_value');
        await player.follow('btn_submit', 'btn_view_full_score');
        await player.see(new RegExp(NICKNAME));
        await player.see(new RegExp(`^${score}$`));
        await player.screenshot('leader-board');
        const signedIn = await session();
        assert.notEqual(signedIn, '-1');

        await page.evaluate(() => localStorage.clear());
        await player.open();
        assert.equal(await session(), '-1');
        await player.see('btn_login');
        await tellGame(signedIn);
        await player.see(new RegExp(NICKNAME));
        assert.deepEqual(player.errors, []);
    }));

test('on a plain web server of another domain the game plays, offers no callbacks and takes no gateway from the query', () =>
    withPlayer(
        DESKTOP,
        async (player, address) => {
            const { page } = player;
            const requests = [];
            page.on('request', (request) => requests.push(new URL(request.url())));
            // With a session the game calls its gateway at once.
            await page.addInitScript(() => localStorage.setItem('fernquill.page.session', 'stale'));
            await player.open(`${address.replace('127.0.0.1', 'stranger.example')}/?language=ru&gateway=${address}/gateway`);
            await player.see(/[а-я]{4}/);
            await player.beginEasyMode();
            await player.winLevel();

            const gateways = requests.filter((url) => url.pathname === '/gateway').map((url) => url.hostname);
            assert.deepEqual(new Set(gateways), new Set(['stranger.example']));
            assert.deepEqual(await page.evaluate(() => Object.keys(document.getElementById('game'))), []);
            assert.deepEqual(player.errors.filter((error) => !error.includes('501')), []);
        },
        STATIC_SERVER,
    ));
