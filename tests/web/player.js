import { setTimeout as pause } from 'node:timers/promises';

const PATIENCE = 60_000;
/** Longer than the level screen's guard against double clicks. */
const RETRY_INTERVAL = 1500;

/** Whether the dotted names of `wanted` are among those of `path`, in order, and end it. */
function matches(path, wanted) {
    return new RegExp(`\\.${wanted.split('.').join('\\.(.*\\.)?')}$`).test(path);
}

/** Plays with the mouse or a finger, and sees the stage through probe.cpp. */
export class Player {
    /** Console errors and uncaught exceptions. */
    errors = [];
    log = [];

    constructor(page, device) {
        this.page = page;
        this.device = device;
        page.on('pageerror', (error) => this.errors.push(error.stack));
        page.on('console', (message) => {
            const complains = message.type() === 'error' || /^(ERROR|WARNING) >>>/.test(message.text());
            (complains ? this.errors : this.log).push(message.text());
        });
    }

    /** Loads the page, and goes through the start-up screen to the main menu. */
    async open(address = '/') {
        await this.load(address);
        await this.follow('btn_play', 'btn_preview');
    }

    async load(address = '/') {
        await this.page.goto(address);
        await this.page.waitForSelector('canvas');
        await this.page.evaluate(async () => {
            console.timeStamp('probe');
            const code = new Uint8Array(await (await fetch('probe.wasm')).arrayBuffer());
            window.probe = await program.loadWebAssemblyModule(code, { loadAsync: true });
        });
    }

    look() {
        return this.page.evaluate(() => {
            // Marks the task as the test's own for the bench's trace.
            console.timeStamp('probe');
            const start = probe.describeStage();
            return JSON.parse(new TextDecoder().decode(program.HEAPU8.subarray(start, program.HEAPU8.indexOf(0, start))));
        });
    }

    /** The topmost visible object of that path, or with a text that the pattern matches. */
    async find(wanted, stage) {
        const fits = ({ path, text }) => (wanted.test ? wanted.test(text ?? '') : matches(path, wanted));
        return (stage ?? (await this.look())).findLast(fits);
    }

    /** Gives what `get` gives as soon as that is something; meanwhile `nudge` is repeated now and then. */
    async until(get, nudge) {
        const end = Date.now() + PATIENCE;
        for (let nextNudge = 0; Date.now() < end; await pause(50)) {
            const result = await get();
            if (result) return result;
            if (nudge && Date.now() >= nextNudge && (await nudge()) !== false) nextNudge = Date.now() + RETRY_INTERVAL;
        }
        const stage = (await this.look()).map(({ path, text }) => `${path} ${text ?? ''}`);
        throw new Error(['Waited in vain. On the stage:', ...stage, ...this.errors].join('\n'));
    }

    see(wanted) {
        return this.until(() => this.find(wanted));
    }

    /** From device pixels to the page's. */
    pagePoint({ x, y }) {
        const ratio = this.device.deviceScaleFactor ?? 1;
        return { x: x / ratio, y: y / ratio };
    }

    async tapAt(aim) {
        const { x, y } = this.pagePoint(aim);
        await (this.device.hasTouch ? this.page.touchscreen.tap(x, y) : this.page.mouse.click(x, y));
    }

    async tap(wanted) {
        await this.tapAt((await this.see(wanted)).aim);
    }

    /** A screen shows before its buttons answer, so this presses until `result` is there. */
    follow(button, result) {
        let stage;
        return this.until(
            async () => (typeof result === 'function' ? result() : this.find(result, (stage = await this.look()))),
            async () => {
                const aim = (await this.find(button, stage))?.aim;
                return aim ? this.tapAt(aim) : false;
            },
        );
    }

    async openTopPanel(button) {
        await this.tap('handle');
        // It slides in.
        let last;
        await this.until(async () => {
            const y = (await this.find(button))?.aim?.y;
            const atRest = y > 0 && y === last;
            last = y;
            await pause(200);
            return atRest;
        });
    }

    async beginEasyMode() {
        await this.follow('btn_play', 'btn_type_1');
        await this.follow('btn_play', 'tf_diff');
    }

    /** Lowest first: the portal's panel comes down over the top of the stage. */
    async differences() {
        const stage = await this.look();
        const found = [];
        for (let number = 1; number <= 10; ++number) {
            const [left, right, zone] = await Promise.all(
                [`p1.d${number}`, `p2.d${number}`, `p1.d${number}.hint`].map((path) => this.find(path, stage)),
            );
            if (left?.frame !== right?.frame) found.push({ number, aim: (zone ?? left).aim });
        }
        return found.sort((a, b) => b.aim.y - a.aim.y);
    }

    async winLevel() {
        const level = (await this.see('tf_level')).text;
        const needed = Number((await this.see('tf_diff')).text);
        for (const { number, aim } of (await this.differences()).slice(0, needed)) {
            const gone = async () => (await this.differences()).every((other) => other.number !== number);
            await this.until(gone, () => this.tapAt(aim));
        }
        await this.until(async () => (await this.find('tf_level'))?.text !== level);
    }

    /** Writes NAME.png, once things have come to rest, into the folder that FERNQUILL_SCREENSHOTS names. */
    async screenshot(name) {
        const folder = process.env.FERNQUILL_SCREENSHOTS;
        if (!folder) return;
        await pause(RETRY_INTERVAL);
        await this.page.screenshot({ path: `${folder}/web-${name}.png` });
    }
}
