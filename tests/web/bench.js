// The browser's side of `./dev bench`: the first minute from the loading screen to the main menu, the gates and
// gallery slides of the headless bench, played in Chromium, the idle main menu, a session from Play to level 2 as a
// player meets it, and a level at rest. Figures are printed beside their targets; a miss is reported, never failed.
import { readdirSync, readFileSync } from 'node:fs';
import { inflateSync } from 'node:zlib';
import { setTimeout as pause } from 'node:timers/promises';
import { withPlayer } from './browser.js';

const SIZES = {
    '1280x800': { viewport: { width: 1280, height: 800 } },
    '390x844@3': { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
};
const SLOWDOWNS = [1, 4];
const CATEGORIES = ['toplevel', 'devtools.timeline', 'disabled-by-default-devtools.timeline'];
/** Also what tells the browser's own work: loading, compiling and instantiating code, and starting its audio. */
const FIRST_MINUTE_CATEGORIES = [...CATEGORIES, 'loading', 'v8', 'v8.wasm', 'blink.user_timing', 'webaudio'];
/** A pause is counted in frames of the game's own rate. */
const GAME_FRAME = 1000 / 31;
/** A gate shuts, stays shut while the next screen is built and painted behind it (3 s at most), and opens. */
const GATE_TIME = 5000;
/** A slide takes 1 s, and the arrows fade in over another half second. */
const SLIDE_TIME = 1700;
const IDLE_TIME = 10_000;
/** What a click's own frames take, after which the screen that it leads to is on its way. */
const FIRST_FRAMES = 250;
/** A task with no more of our own work than this is the browser's alone: making an audio context, say. */
const BROWSERS_ALONE = 5;
/** Long enough for the buttons of a new screen to answer. */
const SETTLE_TIME = 1500;

/** Milliseconds of processor time that each thread of `pids` has had: exact, where the clock's ticks are 10 ms. */
function processorTimes(pids) {
    const times = new Map();
    for (const pid of pids) {
        try {
            for (const thread of readdirSync(`/proc/${pid}/task`)) {
                const nanoseconds = readFileSync(`/proc/${pid}/task/${thread}/schedstat`, 'utf8').split(' ')[0];
                times.set(thread, Number(nanoseconds) / 1e6);
            }
        } catch {
            // It has ended meanwhile.
        }
    }
    return times;
}

/** The share of a core that `pids` take over the next `milliseconds`, in per cent. */
async function processorShare(pids, milliseconds) {
    const [before, start] = [processorTimes(pids), performance.now()];
    await pause(milliseconds);
    let busy = 0;
    // A thread that ended meanwhile is left out, rather than taken off with all the time it ever had.
    for (const [thread, time] of processorTimes(pids)) busy += time - (before.get(thread) ?? 0);
    return (busy * 100) / (performance.now() - start);
}

/** The browser's processes: those of this program's descendants that are Chromium's. */
function browserProcesses() {
    const parents = new Map();
    for (const name of readdirSync('/proc').filter((entry) => /^\d+$/.test(entry))) {
        try {
            parents.set(Number(name), Number(readFileSync(`/proc/${name}/stat`, 'utf8').split(') ')[1].split(' ')[1]));
        } catch {
            // It has ended meanwhile.
        }
    }
    const tree = [process.pid];
    for (let grown = true; grown; ) {
        grown = false;
        for (const [pid, parent] of parents) {
            if (tree.includes(parent) && !tree.includes(pid)) grown = tree.push(pid) > 0;
        }
    }
    const isChromium = (pid) => {
        try {
            return /chrom/i.test(readFileSync(`/proc/${pid}/comm`, 'utf8'));
        } catch {
            return false;
        }
    };
    return tree.filter(isChromium);
}

/** What a trace tells of the page's main thread. Times are in milliseconds. */
class Timeline {
    constructor(trace) {
        const events = JSON.parse(trace.toString()).traceEvents;
        const mains = events.filter((event) => event.name === 'thread_name' && event.args.name === 'CrRendererMain');
        const busy = (thread) => events.filter((event) => event.pid === thread.pid && event.tid === thread.tid).length;
        const main = mains.sort((a, b) => busy(b) - busy(a))[0];
        const onMain = events.filter((event) => event.pid === main.pid && event.tid === main.tid);
        this.tasks = onMain
            .filter((event) => event.name === 'RunTask' && event.ph === 'X')
            .map((event) => ({ start: event.ts / 1000, length: event.dur / 1000 }));
        this.firstPaint = events.find((event) => event.name === 'firstPaint' && event.pid === main.pid)?.ts / 1000;
        const fired = onMain.filter((event) => event.name === 'FireAnimationFrame');
        this.frames = fired.map((event) => event.ts / 1000);
        const asked = new Map(
            onMain
                .filter((event) => event.name === 'RequestAnimationFrame')
                .map((event) => [event.args.data.id, event.ts / 1000]),
        );
        /** When each frame was asked for, where the trace tells. */
        this.askedFor = fired.map((event) => asked.get(event.args.data.id) ?? event.ts / 1000);
        this.timers = onMain.filter((event) => event.name === 'TimerFire').map((event) => event.ts / 1000);
        this.stamps = events
            .filter((event) => event.name === 'TimeStamp')
            .map((event) => ({ message: event.args.data.message, time: event.ts / 1000 }));
        this.marks = new Map(this.stamps.map(({ message, time }) => [message, time]));
    }

    /**
     * The longest task that began in the span, and the widest gap between two of its animation frames. A frame that
     * was asked for only after the one before it, as when a level comes to rest, is counted from when it was asked for.
     */
    during(mark, length) {
        const start = this.marks.get(mark);
        const inside = (time) => time >= start && time <= start + length;
        const longest = Math.max(0, ...this.tasks.filter((task) => inside(task.start)).map((task) => task.length));
        const frames = this.frames.map((time, i) => ({ time, asked: this.askedFor[i] })).filter(({ time }) => inside(time));
        const gap = Math.max(0, ...frames.slice(1).map(({ time, asked }, i) => time - Math.max(asked, frames[i].time)));
        return { longest, gap };
    }

    /** Wakes a second in the span: animation frames and time-outs. */
    wakesBetween(from, to) {
        const { frames, timers } = this.ratesBetween(from, to);
        return frames + timers;
    }

    /** Animation frames and time-outs a second in the span, apart. */
    ratesBetween(from, to) {
        const rate = (times) => (times.filter((time) => time >= from && time <= to).length * 1000) / (to - from);
        return { frames: rate(this.frames), timers: rate(this.timers) };
    }
}

/** A full-canvas drawImage of the screen, flushed, in milliseconds: the unit of the browser's figures. */
function measureBlit(page) {
    return page.evaluate(() => {
        const screen = document.querySelector('canvas');
        const copy = Object.assign(document.createElement('canvas'), { width: screen.width, height: screen.height });
        const context = copy.getContext('2d');
        const times = [];
        for (let run = 0; run < 41; ++run) {
            const start = performance.now();
            context.drawImage(screen, 0, 0);
            context.getImageData(0, 0, 1, 1);
            times.push(performance.now() - start);
        }
        return times.sort((a, b) => a - b)[20];
    });
}

async function mark(page, name) {
    await page.evaluate((message) => console.timeStamp(message), name);
}

/** Presses `button` once its screen has settled, and marks the moment. */
async function pressMarked(player, button, name) {
    await pause(SETTLE_TIME);
    const { aim } = await player.see(button);
    await mark(player.page, name);
    await player.tapAt(aim);
}

/** Plays the gates and slides, with a trace running; gives the spans to look at, by kind. */
async function playTransitions(player) {
    const spans = [];
    // The stage is looked at only between the spans: describing it keeps the page's main thread busy.
    const gate = async (name, button, result) => {
        await pressMarked(player, button, name);
        spans.push({ kind: 'gate', name, length: GATE_TIME });
        await pause(GATE_TIME);
        await player.see(result);
    };
    await gate('menu to modes', 'btn_play', 'btn_type_1');
    await gate('modes to level', 'btn_play', 'tf_diff');
    await gate('level to menu', 'btn_menu', 'btn_preview');
    await gate('menu to gallery', 'btn_preview', 'btn_next');
    for (let level = 2; level <= 9; ++level) {
        const name = `slide to ${level}`;
        const { aim } = await player.see('btn_next');
        await mark(player.page, name);
        await player.tapAt(aim);
        spans.push({ kind: 'slide', name, length: SLIDE_TIME });
        await pause(SLIDE_TIME + 300);
    }
    await gate('gallery to menu', 'btn_menu', 'btn_preview');
    return spans;
}

async function traced(page, work) {
    const browser = page.context().browser();
    await browser.startTracing(page, { categories: CATEGORIES });
    const result = await work();
    return { result, timeline: new Timeline(await browser.stopTracing()) };
}

/** `also` follows the figure, as the same time in B. */
function print(what, value, unit, target, also = '') {
    const figure = `${value.toFixed(2).padStart(8)} ${unit.padEnd(6)}${also}`;
    if (target === undefined) return console.log(`${what.padEnd(58)} ${figure}`);
    const missed = value > target;
    if (missed) process.exitCode = 1;
    console.log(`${what.padEnd(58)} ${figure.padEnd(24)} target ${target}${missed ? '   MISSED' : ''}`);
}

/** Chromium under test keeps every tab visible, so the page is told what a hidden tab's page hears. */
function hideTab(page) {
    return page.evaluate(() => {
        Object.defineProperty(document, 'hidden', { get: () => true });
        Object.defineProperty(document, 'visibilityState', { get: () => 'hidden' });
        document.dispatchEvent(new Event('visibilitychange'));
    });
}

async function idleFigures(player, cdp, label, targets = { wakes: 1, main: 1, all: 1 }) {
    const { page } = player;
    const pids = browserProcesses();
    const taskTime = async () =>
        (await cdp.send('Performance.getMetrics')).metrics.find((metric) => metric.name === 'TaskDuration').value;

    // Outside the trace, which keeps the browser far busier than the page does; the trace then counts the wakes.
    const [tasks, wall] = [await taskTime(), performance.now()];
    const all = await processorShare(pids, IDLE_TIME);
    const main = (((await taskTime()) - tasks) * 1000 * 100) / (performance.now() - wall);
    const { timeline } = await traced(page, async () => {
        await mark(page, 'idle');
        await pause(IDLE_TIME);
        await mark(page, 'idle end');
    });
    const span = [timeline.marks.get('idle'), timeline.marks.get('idle end')];
    const { frames, timers } = timeline.ratesBetween(...span);
    print(`${label}: wakes a second`, frames + timers, '/s', targets.wakes, ` (${frames.toFixed(1)} frames, ${timers.toFixed(1)} timers)`);
    print(`${label}: main thread busy`, main, '%', targets.main);
    print(`${label}: all the browser's processes`, all, '% core', targets.all);
}

/** Work of the browser's own, by the trace events that do it. */
const BROWSER_WORK = {
    ParseHTML: 'parsing the page',
    'v8.evaluateModule': 'running the scripts as they load',
    'v8.wasm.compileConsume': 'compiling the WebAssembly',
    'wasm.FinishStreaming': 'compiling the WebAssembly',
    'wasm.CompileLazy': 'compiling WebAssembly functions on their first call',
    'wasm.SyncInstantiate': 'instantiating the WebAssembly',
    Commit: "the browser's painting",
    Paint: "the browser's painting",
    PrePaint: "the browser's painting",
    Layerize: "the browser's painting",
    UpdateLayer: "the browser's painting",
    MajorGC: 'collecting garbage',
    'AudioContext::AudioContext': 'making an audio context',
};
/** The bench looks at the stage and loads its probe in tasks of its own, which are left out. */
const LOOK = 'bench looks';

async function lookMarked(page) {
    return page.evaluate((mark) => {
        console.timeStamp(mark);
        const start = probe.describeStage();
        return JSON.parse(new TextDecoder().decode(program.HEAPU8.subarray(start, program.HEAPU8.indexOf(0, start))));
    }, LOOK);
}

async function seeMarked(page, path) {
    for (;;) {
        const found = (await lookMarked(page)).findLast((entry) => entry.path.endsWith(`.${path}`) && entry.aim);
        if (found) return found;
        await pause(250);
    }
}

/** Presses and holds a button, then slides off it and lets go, which cancels the press. */
async function pressAndCancel(player, aim) {
    const { x, y } = player.pagePoint(aim);
    const cdp = await player.page.context().newCDPSession(player.page);
    if (player.device.hasTouch) {
        const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
        await touch('touchStart', [{ x, y }]);
        await pause(300);
        await touch('touchMove', [{ x: 5, y: 5 }]);
        await touch('touchEnd', []);
    } else {
        await player.page.mouse.move(x, y);
        await player.page.mouse.down();
        await pause(300);
        await player.page.mouse.move(5, 5);
        await player.page.mouse.up();
    }
}

/** The time from each press to the frame that shows its answer, as the page sees it. */
function watchAnswers() {
    window.answers = [];
    addEventListener(
        'pointerdown',
        ({ timeStamp }) => requestAnimationFrame(() => window.answers.push(performance.now() - timeStamp)),
        true,
    );
}

/**
 * From the first paint of the loading screen, through the start-up screen, to the main menu and the 5 s in which
 * its art is read ahead: the longest task and those over 50 ms, each with its phase and, if it is the browser's
 * own work, what that is. Half a second after the menu appears, a button is pressed and its answer timed.
 */
async function firstMinute(sizeName, slowdown) {
    await withPlayer(SIZES[sizeName], async (player) => {
        const { page } = player;
        const cdp = await page.context().newCDPSession(page);
        await cdp.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
        await page.addInitScript(watchAnswers);
        const browser = page.context().browser();
        await browser.startTracing(page, { categories: FIRST_MINUTE_CATEGORIES });
        await page.goto('/');
        await page.waitForSelector('canvas');
        await page.evaluate(async (mark) => {
            console.timeStamp(mark);
            const code = new Uint8Array(await (await fetch('probe.wasm')).arrayBuffer());
            window.probe = await program.loadWebAssemblyModule(code, { loadAsync: true });
        }, LOOK);
        const play = await seeMarked(page, 'btn_play');
        await mark(page, 'start-up screen');
        await pause(SETTLE_TIME);
        await mark(page, 'boot');
        await player.tapAt(play.aim);
        const menuPlay = await seeMarked(page, 'btn_preview').then(() => seeMarked(page, 'btn_play'));
        await mark(page, 'main menu');
        // The first answer is Play's on the start-up screen.
        const [playAnswer] = await page.evaluate(() => window.answers.splice(0));
        await pause(500);
        await pressAndCancel(player, menuPlay.aim);
        await pause(4500);
        await mark(page, 'end');
        const timeline = new SessionTimeline(await browser.stopTracing());
        const [answer] = await page.evaluate(() => window.answers);

        // The boot is what follows Play on the start-up screen, up to the main menu.
        const phaseAt = (time) =>
            ['main menu', 'boot', 'start-up screen'].find((name) => time >= timeline.marks.get(name)) ?? 'loading';
        const bench = (task) =>
            timeline.stamps.some(({ message, time }) => message === LOOK && time >= task.start && time <= task.start + task.length);
        const tasks = timeline.tasksBetween(timeline.firstPaint, timeline.marks.get('end')).filter((task) => !bench(task));
        const label = `${sizeName}, ${slowdown}x`;
        console.log(`\n${label}: the first minute`);
        const target = slowdown > 1 ? 50 : 33;
        print('Longest task from the first paint to the menu read ahead', Math.max(...tasks.map((task) => task.length)), 'ms', target);
        print("The same, less the browser's own work within it", Math.max(...tasks.map((task) => task.length - task.own)), 'ms', target);
        print('Tasks over 50 ms', tasks.filter((task) => task.length > 50).length, '', 0);
        print('Tasks over 200 ms', tasks.filter((task) => task.length > 200).length, '', 0);
        if (playAnswer !== undefined) print("A press of the start-up screen's Play, to its answer", playAnswer, 'ms');
        if (answer !== undefined) print('A press 0.5 s after the menu appears, to its answer', answer, 'ms', 50);
        for (const phase of ['loading', 'boot']) {
            const lengths = tasks.filter((task) => phaseAt(task.start) === phase).map((task) => task.length);
            print(`Longest task while ${phase === 'boot' ? 'booting after Play' : phase}`, Math.max(0, ...lengths), 'ms', target);
        }
        for (const task of tasks.filter(({ length }) => length > 50)) {
            const at = (task.start - timeline.firstPaint).toFixed(0).padStart(6);
            console.log(`  at ${at} ms ${task.length.toFixed(0).padStart(4)} ms, ${phaseAt(task.start)}: ${task.what}`);
        }
    });
}

/** A session of the browser's own protocol with the page, its processor slowed `slowdown` times, its metrics on. */
async function slowedDown(page, slowdown) {
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Performance.enable');
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
    return cdp;
}

async function measure(sizeName, slowdown) {
    await withPlayer(SIZES[sizeName], async (player) => {
        const { page } = player;
        const cdp = await slowedDown(page, slowdown);
        await player.open();
        await pause(SETTLE_TIME);
        const blit = await measureBlit(page);
        const label = `${sizeName}, ${slowdown}x`;
        console.log(`\n${label}`);
        print('B: one full-canvas drawImage', blit, 'ms');

        const { result: spans, timeline } = await traced(page, () => playTransitions(player));
        const inB = (milliseconds) => ` (${(milliseconds / blit).toFixed(0)} B)`;
        for (const kind of ['gate', 'slide']) {
            const figures = spans
                .filter((span) => span.kind === kind)
                .map((span) => timeline.during(span.name, span.length));
            const longest = Math.max(...figures.map((figure) => figure.longest));
            const gap = Math.max(...figures.map((figure) => figure.gap));
            print(`Longest task during a ${kind}`, longest, 'ms', slowdown > 1 ? 50 : 33, inB(longest));
            print(`Widest gap between frames of a ${kind}`, gap / GAME_FRAME, 'frames', slowdown > 1 ? 2 : undefined);
        }
        for (const span of spans) {
            const { longest, gap } = timeline.during(span.name, span.length);
            const [task, widest] = [longest, gap].map((time) => time.toFixed(0).padStart(4));
            console.log(`  ${span.name.padEnd(20)} longest task ${task} ms, widest gap ${widest} ms`);
        }

        if (slowdown > 1) return;
        await pause(5000);
        await idleFigures(player, cdp, 'Idle main menu, visible');
        await hideTab(page);
        await idleFigures(player, cdp, 'Idle main menu, hidden tab');
    });
}

/** A level left alone, the pointer still over its first picture, only the clock going: where players spend their time. */
async function measureLevelAtRest(sizeName, slowdown) {
    await withPlayer(SIZES[sizeName], async (player) => {
        const { page } = player;
        const cdp = await slowedDown(page, slowdown);
        await player.open();
        await player.beginEasyMode();
        if (!player.device.hasTouch) {
            const { x, y } = player.pagePoint((await player.see('p1')).aim);
            await page.mouse.move(x, y);
        }
        // The level's start, slowed as much, is over first.
        await pause(SETTLE_TIME * slowdown);
        console.log(`\n${sizeName}, ${slowdown}x`);
        const targets = { wakes: 6, main: 2 };
        await idleFigures(player, cdp, 'Level at rest, visible', targets);
        await hideTab(page);
        await idleFigures(player, cdp, 'Level at rest, hidden tab', targets);
    });
}

/** The pixels of a PNG of 8-bit RGB or RGBA, as the screencast sends them: [r, g, b] for each pixel. */
function* pngPixels(png) {
    const chunks = [];
    let header;
    for (let at = 8; at < png.length; ) {
        const length = png.readUInt32BE(at);
        const type = png.toString('latin1', at + 4, at + 8);
        if (type === 'IHDR') header = png.subarray(at + 8, at + 8 + length);
        if (type === 'IDAT') chunks.push(png.subarray(at + 8, at + 8 + length));
        at += length + 12;
    }
    const [width, height, channels] = [header.readUInt32BE(0), header.readUInt32BE(4), header[9] === 6 ? 4 : 3];
    const data = inflateSync(Buffer.concat(chunks));
    const stride = width * channels;
    let last = new Uint8Array(stride);
    for (let y = 0; y < height; ++y) {
        const filter = data[y * (stride + 1)];
        const row = Uint8Array.from(data.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
        for (let x = 0; x < stride; ++x) {
            const [a, b, c] = [x >= channels ? row[x - channels] : 0, last[x], x >= channels ? last[x - channels] : 0];
            const paeth = () => {
                const p = a + b - c;
                const [pa, pb, pc] = [Math.abs(p - a), Math.abs(p - b), Math.abs(p - c)];
                return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
            };
            row[x] += [0, a, b, (a + b) >> 1, filter === 4 ? paeth() : 0][filter];
        }
        for (let x = 0; x < stride; x += channels) yield [row[x], row[x + 1], row[x + 2]];
        last = row;
    }
}

/** The share of the pixels that are not black. */
function litShare(png) {
    let [lit, all] = [0, 0];
    for (const [r, g, b] of pngPixels(png)) {
        ++all;
        if (Math.max(r, g, b) >= 24) ++lit;
    }
    return lit / all;
}

/** Nearly every pixel black: a black cover with little on it, such as the loading cover and its indicator. */
const isBlack = (png) => litShare(png) < 0.1;
/** Nothing drawn at all. */
const isBare = (png) => litShare(png) === 0;

/** Nested work of a trace that says what a task ran; a task with none of it is the browser's own. */
const SCRIPT = new Set(['FunctionCall', 'TimerFire', 'FireAnimationFrame', 'EventDispatch', 'EvaluateScript',
    'v8.compile', 'v8.compileModule', 'v8.evaluateModule', 'v8.callFunction', 'FireIdleCallback', 'XHRLoad',
    'ResourceReceivedData', 'BlinkScheduler_PerformMicrotaskCheckpoint']);

/** Script in a task of the test's driver: its own, and the microtasks that follow any script. */
const DRIVERS = new Set(['EvaluateScript', 'BlinkScheduler_PerformMicrotaskCheckpoint']);

/** Work that the browser does for itself, whoever's task it falls in. */
const BROWSERS_OWN = new Set([
    ...Object.keys(BROWSER_WORK),
    ...['MinorGC', 'Layout', 'UpdateLayoutTree', 'ImageDecodeTask', 'Decode Image'],
]);

/** Where each span of a session begins, by the marks of its trace, and what its long tasks ran. */
class SessionTimeline extends Timeline {
    constructor(trace) {
        super(trace);
        const events = JSON.parse(trace.toString()).traceEvents;
        const main = this.mainThread(events);
        this.onMain = events
            .filter((event) => event.pid === main.pid && event.tid === main.tid && event.ph !== 'M')
            .sort((a, b) => a.ts - b.ts);
    }

    /** The events that began within the task, which come after it in time order. */
    inside(task) {
        let [low, high] = [0, this.onMain.length];
        while (low < high) {
            const middle = (low + high) >> 1;
            if (this.onMain[middle].ts < task.ts) low = middle + 1;
            else high = middle;
        }
        const found = [];
        for (let i = low; i < this.onMain.length && this.onMain[i].ts <= task.ts + task.dur; ++i) {
            if (this.onMain[i] !== task) found.push(this.onMain[i]);
        }
        return found;
    }

    mainThread(events) {
        const mains = events.filter((event) => event.name === 'thread_name' && event.args.name === 'CrRendererMain');
        const busy = (thread) => events.filter((event) => event.pid === thread.pid && event.tid === thread.tid).length;
        return mains.sort((a, b) => busy(b) - busy(a))[0];
    }

    /** The tasks that began in [from, to], with what they ran; the test's own looks at the stage are left out. */
    tasksBetween(from, to) {
        const tasks = this.onMain
            .filter((event) => event.name === 'RunTask' && event.ph === 'X')
            .filter((event) => event.ts / 1000 >= from && event.ts / 1000 <= to);
        return tasks
            .map((task) => {
                const inside = this.inside(task);
                if (inside.some((event) => event.name === 'TimeStamp' && event.args.data.message === 'probe'))
                    return undefined;
                const script = inside.some((event) => SCRIPT.has(event.name));
                // The page has modules only: a classic script is the one that the test's driver injects.
                // The microtasks that follow any script are not the game's by themselves.
                const injected = inside.some((event) => event.name === 'EvaluateScript');
                const alsoRan = (event) => SCRIPT.has(event.name) && !DRIVERS.has(event.name);
                if (injected && !inside.some(alsoRan)) return undefined;
                // What the browser does for itself within a task, outermost first, and by name the kinds of it
                // that took over 5 ms in all, such as the many short compilations of functions on first call.
                let [own, ownEnd, ownKinds] = [0, 0, new Map()];
                for (const event of inside.filter((event) => BROWSERS_OWN.has(event.name) && event.ph === 'X')) {
                    if (event.ts < ownEnd) continue;
                    [own, ownEnd] = [own + event.dur / 1000, event.ts + event.dur];
                    ownKinds.set(event.name, (ownKinds.get(event.name) ?? 0) + event.dur / 1000);
                }
                const ownNames = [...ownKinds].filter(([, time]) => time > 5).sort((a, b) => b[1] - a[1]);
                const named = inside
                    .filter((event) => event.ph === 'X' && event.dur > task.dur / 5 && !BROWSERS_OWN.has(event.name))
                    .map((event) => event.args?.data?.type || event.args?.data?.functionName || event.name)
                    .filter((name) => !/^ThreadControllerImpl|^Receive mojo/.test(name));
                const ran = [...new Set(named)].slice(0, 4).join(', ');
                const kinds = [...new Set(ownNames.map(([name]) => BROWSER_WORK[name] ?? name))];
                const browsers = `the browser's own work ${own.toFixed(0)} ms (${kinds.join(', ')})`;
                return {
                    start: task.ts / 1000,
                    length: task.dur / 1000,
                    own: script ? own : task.dur / 1000,
                    what: script ? [ran, own > 5 && browsers].filter(Boolean).join('; ') : `only the browser's own work: ${ran}`,
                };
            })
            .filter(Boolean);
    }
}

/** Presses at `aim` now and marks the moment; the span then runs for `length` without a look at the stage. */
async function pressSpan(player, spans, name, aim, length) {
    spans.push({ name, length, wall: Date.now() });
    await mark(player.page, name);
    await player.tapAt(aim);
    await pause(length);
}

/**
 * The first minute, played as a player meets it: from the start-up screen's Play through the main menu, the
 * gallery, the mode selection (Medium) and level 1 won, to the start of level 2. Gives its spans.
 */
async function playSession(player) {
    const spans = [];
    const press = async (name, button, result, length = GATE_TIME) => {
        await pause(SETTLE_TIME);
        await pressSpan(player, spans, name, (await player.see(button)).aim, length);
        await player.see(result);
    };
    await press('start-up Play to menu', 'btn_play', 'btn_preview');
    await press('menu to gallery', 'btn_preview', 'btn_next');
    await press('gallery to menu', 'btn_menu', 'btn_preview');
    await press('menu to modes', 'btn_play', 'btn_type_2');
    await press('Medium click', 'btn_type_2', 'btn_play', SETTLE_TIME);
    await press('modes to level 1', 'btn_play', 'tf_diff');
    await pause(SETTLE_TIME);
    const needed = Number((await player.see('tf_diff')).text);
    const found = (await player.differences()).slice(0, needed);
    for (const [i, { aim }] of found.entries()) {
        const last = i === found.length - 1;
        await pressSpan(player, spans, last ? 'level 1 won, to level 2' : `difference ${i + 1}`, aim,
            last ? GATE_TIME : SETTLE_TIME);
    }
    await player.until(async () => (await player.find('tf_level'))?.text === '2');
    return spans;
}

async function session(sizeName, slowdown) {
    await withPlayer(SIZES[sizeName], async (player) => {
        const { page } = player;
        const cdp = await page.context().newCDPSession(page);
        await cdp.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
        const frames = [];
        cdp.on('Page.screencastFrame', ({ data, metadata, sessionId }) => {
            frames.push({ wall: metadata.timestamp * 1000, png: Buffer.from(data, 'base64') });
            cdp.send('Page.screencastFrameAck', { sessionId }).catch(() => {});
        });
        const browser = page.context().browser();
        await browser.startTracing(page, { categories: FIRST_MINUTE_CATEGORIES });
        // From before the page loads: the screen that replaces the page's loading screen is seen from its start.
        await cdp.send('Page.startScreencast', { format: 'png', maxWidth: 96, maxHeight: 96 });
        await player.load();
        await player.see('btn_play');
        const startUp = { name: 'start-up, to its Play', wall: 0 };
        const spans = [startUp, ...(await playSession(player))];
        await cdp.send('Page.stopScreencast');
        const timeline = new SessionTimeline(await browser.stopTracing());

        const label = `${sizeName}, ${slowdown}x`;
        console.log(`\nSession, ${label}`);
        // The start-up runs from the loading screen's first paint to the press of Play.
        startUp.from = timeline.firstPaint ?? Math.min(...timeline.tasks.map((task) => task.start));
        startUp.length = timeline.marks.get(spans[1].name) - startUp.from;
        let [longest, longestOurs, fromFirstPaint, oursFromFirstPaint, withOurs] = [0, 0, 0, 0, 0];
        const named = [];
        for (const span of spans) {
            const from = span.from ?? timeline.marks.get(span.name);
            const tasks = timeline.tasksBetween(from, from + span.length);
            const worstOf = (list) => Math.max(0, ...list.map((task) => task.length));
            const [worst, first] = [worstOf(tasks), worstOf(tasks.filter((task) => task.start < from + FIRST_FRAMES))];
            const ours = Math.max(0, ...tasks.map((task) => task.length - task.own));
            [fromFirstPaint, oursFromFirstPaint] = [Math.max(fromFirstPaint, worst), Math.max(oursFromFirstPaint, ours)];
            withOurs = Math.max(withOurs, worstOf(tasks.filter((task) => task.length - task.own > BROWSERS_ALONE)));
            if (span !== startUp) [longest, longestOurs] = [Math.max(longest, worst), Math.max(longestOurs, ours)];
            const [all, start] = [worst, first].map((time) => time.toFixed(0).padStart(4));
            console.log(`  ${span.name.padEnd(30)} longest task ${all} ms, in its first frames ${start} ms`);
            for (const task of tasks.filter((task) => task.length > 50)) {
                const at = ((task.start - from) / 1000).toFixed(2);
                named.push(`    ${task.length.toFixed(0).padStart(4)} ms, ${at} s into "${span.name}": ${task.what}`);
            }
        }
        if (named.length) console.log('  Tasks over 50 ms:');
        for (const line of named) console.log(line);
        const target = slowdown > 1 ? 50 : 33;
        print('From the first paint to level 1 won: longest task', fromFirstPaint, 'ms', target);
        print("The same, less the browser's own work within it", oursFromFirstPaint, 'ms', target);
        print(`The longest with more than ${BROWSERS_ALONE} ms of ours in it`, withOurs, 'ms', target);
        print('From Play to level 2: longest task', longest, 'ms', target);
        print("The same, less the browser's own work within it", longestOurs, 'ms', target);

        // Each frame shows until the next.
        const framesBetween = (from, to, which) => {
            let [count, time] = [0, 0];
            frames.forEach((frame, i) => {
                if (frame.wall < from || frame.wall >= to || !which(frame.png)) return;
                ++count;
                time += (frames[i + 1]?.wall ?? frame.wall) - frame.wall;
            });
            return [count, 'frames', 0, ` (${time.toFixed(0)} ms)`];
        };
        const play = spans[1].wall;
        // The loading cover is black, with its indicator.
        const [cover, unit, , time] = framesBetween(0, play, isBlack);
        print('Black frames before Play, the loading cover among them', cover, unit, undefined, time);
        print('Of them with nothing drawn', ...framesBetween(0, play, isBare));
        print('Black frames from Play to level 2', ...framesBetween(play, Infinity, isBlack));
    });
}

/** Each part, by the name that runs it alone (`node tests/web/bench.js session`), and the slowdowns it is played at. */
const PARTS = {
    first: [firstMinute, SLOWDOWNS],
    transitions: [measure, SLOWDOWNS],
    session: [session, SLOWDOWNS],
    rest: [measureLevelAtRest, SLOWDOWNS],
};
const only = process.argv[2];
for (const [name, [part, slowdowns]] of Object.entries(PARTS)) {
    if (only && only !== name) continue;
    for (const slowdown of slowdowns) {
        for (const size of Object.keys(SIZES)) await part(size, slowdown);
    }
}
