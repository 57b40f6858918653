// The browser's side of `./dev bench`: the first minute from the loading screen to the main menu, the gates and
// gallery slides of the headless bench, played in Chromium, and the idle main menu. Figures are printed beside
// their targets; a miss is reported, never failed.
import { readdirSync, readFileSync } from 'node:fs';
import { setTimeout as pause } from 'node:timers/promises';
import { withPlayer } from './browser.js';

const SIZES = {
    '1280x800': { viewport: { width: 1280, height: 800 } },
    '390x844@3': { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
};
const SLOWDOWNS = [1, 4];
const CATEGORIES = ['toplevel', 'devtools.timeline', 'disabled-by-default-devtools.timeline'];
/** Also what tells the browser's own work: loading, compiling and instantiating code. */
const FIRST_MINUTE_CATEGORIES = [...CATEGORIES, 'loading', 'v8', 'v8.wasm', 'blink.user_timing'];
/** A pause is counted in frames of the game's own rate. */
const GAME_FRAME = 1000 / 31;
/** A gate shuts, stays shut while the next screen is built and painted behind it (3 s at most), and opens. */
const GATE_TIME = 5000;
/** A slide takes 1 s, and the arrows fade in over another half second. */
const SLIDE_TIME = 1700;
const IDLE_TIME = 10_000;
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
        this.slices = onMain.filter((event) => event.ph === 'X' && event.name !== 'RunTask');
        this.firstPaint = events.find((event) => event.name === 'firstPaint' && event.pid === main.pid)?.ts / 1000;
        this.frames = onMain.filter((event) => event.name === 'FireAnimationFrame').map((event) => event.ts / 1000);
        this.timers = onMain.filter((event) => event.name === 'TimerFire').map((event) => event.ts / 1000);
        this.stamps = events
            .filter((event) => event.name === 'TimeStamp')
            .map((event) => ({ message: event.args.data.message, time: event.ts / 1000 }));
        this.marks = new Map(this.stamps.map(({ message, time }) => [message, time]));
    }

    /** The trace's events within the task, by name, with the milliseconds that each name took. */
    within(task) {
        const inside = this.slices.filter(({ ts }) => ts / 1000 >= task.start && ts / 1000 < task.start + task.length);
        const names = new Map();
        for (const { name, dur } of inside) names.set(name, (names.get(name) ?? 0) + (dur ?? 0) / 1000);
        return names;
    }

    /** The longest task that began in the span, and the widest gap between two of its animation frames. */
    during(mark, length) {
        const start = this.marks.get(mark);
        const inside = (time) => time >= start && time <= start + length;
        const longest = Math.max(0, ...this.tasks.filter((task) => inside(task.start)).map((task) => task.length));
        const frames = this.frames.filter(inside);
        const gap = Math.max(0, ...frames.slice(1).map((time, i) => time - frames[i]));
        return { longest, gap };
    }

    /** Wakes a second in the span: animation frames and time-outs. */
    wakesBetween(from, to) {
        const count = [...this.frames, ...this.timers].filter((time) => time >= from && time <= to).length;
        return (count * 1000) / (to - from);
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

async function idleFigures(player, cdp, label) {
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
    const wakes = timeline.wakesBetween(timeline.marks.get('idle'), timeline.marks.get('idle end'));
    print(`${label}: wakes a second`, wakes, '/s', 1);
    print(`${label}: main thread busy`, main, '%', 1);
    print(`${label}: all the browser's processes`, all, '% core', 1);
    return wakes;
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
    MajorGC: 'collecting garbage',
};
/** The bench looks at the stage and loads its probe in tasks of its own, which are left out. */
const LOOK = 'bench looks';

/** What the task was busy with, when that was the browser's own work rather than the game's. */
function browserWork(timeline, task) {
    const names = timeline.within(task);
    const work = new Map();
    for (const [name, milliseconds] of names) {
        if (BROWSER_WORK[name]) work.set(BROWSER_WORK[name], (work.get(BROWSER_WORK[name]) ?? 0) + milliseconds);
    }
    const [what, milliseconds] = [...work].sort((a, b) => b[1] - a[1])[0] ?? [];
    return milliseconds > task.length / 2 ? what : undefined;
}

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
        const timeline = new Timeline(await browser.stopTracing());
        const [answer] = await page.evaluate(() => window.answers);

        // The boot is what follows Play on the start-up screen, up to the main menu.
        const phaseAt = (time) =>
            ['main menu', 'boot', 'start-up screen'].find((name) => time >= timeline.marks.get(name)) ?? 'loading';
        const bench = (task) =>
            timeline.stamps.some(({ message, time }) => message === LOOK && time >= task.start && time <= task.start + task.length);
        const tasks = timeline.tasks.filter(
            (task) => task.start >= timeline.firstPaint && task.start <= timeline.marks.get('end') && !bench(task),
        );
        const label = `${sizeName}, ${slowdown}x`;
        console.log(`\n${label}: the first minute`);
        const longest = Math.max(...tasks.map((task) => task.length));
        print('Longest task from the first paint to the menu read ahead', longest, 'ms', slowdown > 1 ? 50 : 33);
        print('Tasks over 50 ms', tasks.filter((task) => task.length > 50).length, '', 0);
        print('Tasks over 200 ms', tasks.filter((task) => task.length > 200).length, '', 0);
        if (playAnswer !== undefined) print("A press of the start-up screen's Play, to its answer", playAnswer, 'ms');
        if (answer !== undefined) print('A press 0.5 s after the menu appears, to its answer', answer, 'ms', 50);
        for (const task of tasks.filter(({ length }) => length > 50)) {
            const at = (task.start - timeline.firstPaint).toFixed(0).padStart(6);
            const what = browserWork(timeline, task);
            console.log(`  at ${at} ms ${task.length.toFixed(0).padStart(4)} ms, ${phaseAt(task.start)}${what ? `: the browser's own work, ${what}` : ''}`);
        }
    });
}

async function measure(sizeName, slowdown) {
    await withPlayer(SIZES[sizeName], async (player) => {
        const { page } = player;
        const cdp = await page.context().newCDPSession(page);
        await cdp.send('Performance.enable');
        await cdp.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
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
        // Chromium under test keeps every tab visible, so the page is told what a hidden tab's page hears.
        await page.evaluate(() => {
            Object.defineProperty(document, 'hidden', { get: () => true });
            Object.defineProperty(document, 'visibilityState', { get: () => 'hidden' });
            document.dispatchEvent(new Event('visibilitychange'));
        });
        await idleFigures(player, cdp, 'Idle main menu, hidden tab');
    });
}

for (const slowdown of SLOWDOWNS) {
    for (const size of Object.keys(SIZES)) await firstMinute(size, slowdown);
}
for (const slowdown of SLOWDOWNS) {
    for (const size of Object.keys(SIZES)) await measure(size, slowdown);
}
