import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { createInterface } from 'node:readline';
import { fileURLToPath } from 'node:url';
import playwright from 'playwright-core';
import { Player } from './player.js';

export const built = (path) => fileURLToPath(new URL(`../../build/${path}`, import.meta.url));

export const DESKTOP = { viewport: { width: 960, height: 720 } };

/** Browsers to play in. Chromium is told a name for this machine that is not among the trusted domains. */
export const CHROMIUM = () =>
    playwright.chromium.launch({
        executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
        args: ['--host-resolver-rules=MAP stranger.example 127.0.0.1'],
    });
/** Firefox ESR, driven over WebDriver BiDi. */
export const FIREFOX = () =>
    playwright._bidiFirefox.launch({ executablePath: process.env.FIREFOX ?? '/usr/bin/firefox-esr' });
export const PHONE = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

/** Hands the tests the program that the page is about to create, which it keeps to itself. */
const EXPOSE_PROGRAM = `import create from './program.js?itself';
    export default (program) => create((window.program = program));`;

/** Servers of the site, as command lines. Each takes a free port and prints its address first. */
const LOCAL_PORTAL = (data) => [built('fernquill-portal'), '--data', data, '--static', built('web/site')];
export const STATIC_SERVER = () => ['python3', '-um', 'http.server', '-b', '127.0.0.1', '-d', built('web/site'), '0'];

async function startServer(commandLine) {
    const data = mkdtempSync(`${tmpdir()}/fernquill-test-`);
    const [command, ...options] = commandLine(data);
    const server = spawn(command, options, { stdio: ['ignore', 'pipe', 'pipe'] });
    let complaints = '';
    server.stderr.on('data', (text) => (complaints += text));
    const exit = once(server, 'exit');
    const [line] = await Promise.race([once(createInterface(server.stdout), 'line'), exit]);
    const address = /http:\S+\d/.exec(line)?.[0];
    if (!address) throw new Error(`${command} did not start: ${complaints}`);
    return {
        address,
        async stop() {
            server.kill();
            await exit;
            rmSync(data, { recursive: true });
        },
    };
}

/** Runs `play` with a player at a fresh browser, and a fresh server of the site. */
export async function withPlayer(device, play, commandLine = LOCAL_PORTAL, launch = CHROMIUM) {
    const server = await startServer(commandLine);
    let browser;
    try {
        browser = await launch();
        const context = await browser.newContext({ ...device, locale: 'en', baseURL: server.address });
        context.setDefaultTimeout(60_000);
        await context.route(/program\.js$/, (route) => route.fulfill({ contentType: 'text/javascript', body: EXPOSE_PROGRAM }));
        await context.route(/probe\.wasm$/, (route) => route.fulfill({ path: built('web/probe.wasm') }));
        await play(new Player(await context.newPage(), device), server.address);
    } finally {
        await browser?.close();
        await server.stop();
    }
}
