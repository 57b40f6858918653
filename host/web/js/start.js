import createProgram from './program.js';
import { createAudioServices } from './audio.js';
import { Bridge } from './bridge.js';
import { createDrawing } from './drawing.js';
import { loadFonts } from './fonts.js';
import { createKeyboardServices } from './keyboard.js';
import { networkServices } from './network.js';
import { createPageServices } from './page.js';
import { watchPointer } from './pointer.js';
import { createScreenServices } from './screen.js';
import { createShellServices } from './shell.js';
import { storageServices } from './storage.js';
import { nextFrame, nextTurn } from './turns.js';

/** Of the screen while the browser readies its first frames: so faint that nothing of it shows. */
const READYING_OPACITY = '0.01';
/** Bytes of code for the browser to compile in one turn. */
const COMPILED_PIECE = 1 << 18;
const PLATFORMS = { IOS: /iPhone|iPad|iPod/, AND: /Android/, WIN: /Windows/, MAC: /Macintosh/, LNX: /^/ };

function facts() {
    return {
        platform: Object.keys(PLATFORMS).find((tag) => PLATFORMS[tag].test(navigator.userAgent)),
        language: navigator.language.split('-')[0],
        url: new URL('program.wasm', import.meta.url).href,
    };
}

async function fetchSettings() {
    const response = await fetch(new URL('settings.xml', import.meta.url));
    if (!response.ok) throw new Error(`settings.xml: HTTP status ${response.status}`);
    return response.text();
}

/** The browser compiles the code that it is given in the task that gives it: fed a piece a turn, it keeps to each. */
async function fedInPieces(response) {
    if (!response.ok || !response.body) return response;
    const reader = response.body.getReader();
    let [held, at] = [new Uint8Array(0), 0];
    const pieces = new ReadableStream({
        async pull(feed) {
            if (at === held.length) {
                const { done, value } = await reader.read();
                if (done) return feed.close();
                [held, at] = [value, 0];
            }
            const end = Math.min(at + COMPILED_PIECE, held.length);
            feed.enqueue(held.subarray(at, end));
            at = end;
            await nextTurn();
        },
        cancel: (reason) => reader.cancel(reason),
    });
    return new Response(pieces, { headers: response.headers });
}

/**
 * Gives the program to `program`'s script on a turn after the browser has instantiated it, where the script would
 * link it in and start it in the same one; and starts it on the turn after that. It fails as the instantiation does.
 */
function instantiateOverTurns(program) {
    return new Promise((resolve, reject) => {
        program.instantiateWasm = (imports, receive) => {
            const code = fetch(new URL('program.wasm', import.meta.url)).then(fedInPieces);
            WebAssembly.instantiateStreaming(code, imports)
                .then(async ({ instance, module }) => {
                    await nextTurn();
                    program.addRunDependency('linked');
                    receive(instance, module);
                    await nextTurn();
                    program.removeRunDependency('linked');
                    resolve();
                })
                .catch(reject);
            // The instantiation is on its way.
            return {};
        };
    });
}

/**
 * Runs the game inside `element`, which it fills. `parameters` are the page's start-up parameters by name.
 * On a trusted domain the element later gains the functions changeSessionID and updateUserProfile.
 */
export async function start(element, parameters = {}) {
    // The page has just run its scripts, which is long enough for one turn.
    await nextTurn();
    const canvas = Object.assign(document.createElement('canvas'), { tabIndex: 0 });
    canvas.style.cssText = `position:absolute;inset:0;width:100%;height:100%;outline:none;touch-action:none;
        user-select:none;-webkit-user-select:none;-webkit-tap-highlight-color:transparent`;
    if (getComputedStyle(element).position === 'static') element.style.position = 'relative';

    const program = {};
    const bridge = new Bridge(program);
    const drawing = createDrawing(canvas, program, bridge);
    program.imports = { ...bridge.imports, ...drawing.imports };
    const [settings, { codecServices }] = await Promise.all([
        fetchSettings(),
        // Its libraries build their tables as they load, which is long enough for a turn of their own; as is
        // making the fonts.
        nextTurn().then(() => import('./codecs.js')),
        // Before the program's script, which asks for it at once.
        instantiateOverTurns(program),
        createProgram(program),
        nextTurn().then(() => loadFonts(import.meta.url)),
    ]);
    // The program has just been linked in, which is long enough for one turn.
    await nextTurn();

    const { emit } = bridge;
    Object.assign(
        bridge.services,
        codecServices,
        networkServices,
        storageServices,
        drawing.services,
        createAudioServices(),
        createPageServices(element, parameters, emit),
        createShellServices(element, canvas, emit),
        {
            facts,
            epochTime: Date.now,
            nextTurn,
            log: (line) => console.debug(line),
            reportFailure: (reason) => console.error(`Unexpected failure: ${reason}`),
            async loadModule(root, code) {
                // Compiled off the page's thread, from the checked bytes, where dlopen would need a file system.
                await nextTurn();
                const compiled = await WebAssembly.compile(code);
                const module = await program.loadWebAssemblyModule(compiled, { loadAsync: true });
                // Linking it in, registering its classes and making its root are long enough to want a turn each.
                // A frame then comes before the root is handed over and put to work, for the root to ready itself in.
                await nextTurn();
                module.registerClasses?.();
                await nextTurn();
                module.createRoot(root);
                await nextFrame();
                await nextTurn();
            },
        },
    );
    // Fitting the screen to the page lays the page out anew, which is long enough for a turn of its own; as is
    // readying the screen.
    await nextTurn();
    // The browser readies the screen's first frames only once it shows them; the page's loading screen stays in
    // sight meanwhile, the screen all but clear over it, and until the program draws its first art there.
    const loadingScreen = [...element.children];
    canvas.style.opacity = READYING_OPACITY;
    element.append(canvas);
    Object.assign(bridge.services, createKeyboardServices(element, canvas, emit), createScreenServices(canvas, emit));
    watchPointer(canvas, emit);
    await nextTurn();
    await drawing.prepareScreen();
    drawing.whenArtIsShown(() => {
        loadingScreen.forEach((child) => child.remove());
        canvas.style.opacity = '';
    });
    await nextTurn();
    emit('start', settings);
    // Once the first frame is shown, which it would hold up.
    drawing.keepOneOfTheScreensSize();
}
