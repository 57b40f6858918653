import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { createInterface } from 'node:readline';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { Player } from './player.js';

export const built = (path) => fileURLToPath(new URL(`../../build/${path}`, import.meta.url));

export const DESKTOP = { viewport: { width: 960, height: 720 } };
export const PHONE = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

/** Hands the tests the program that the page is about to create, which it keeps to itself. */
const EXPOSE_PROGRAM = `import create from './program.js?itself';
    export default (program) => create((window.program = program));`;

async function startPortal() {
    const data = mkdtempSync(`${tmpdir()}/fernquill-test-`);
    const server = spawn(built('fernquill-portal'), ['--data', data, '--static', built('web/site')], {
        stdio: ['ignore', 'pipe', 'inherit'],
    });
    const [line] = await once(createInterface(server.stdout), 'line');
    return {
        address: /http:\S+\d/.exec(line)[0],
        async stop() {
            server.kill();
            await once(server, 'exit');
            rmSync(data, { recursive: true });
        },
    };
}

/** Runs `play` with a player at a fresh browser, and a fresh local portal serving the site. */
export async function withPlayer(device, play) {
    const portal = await startPortal();
    let browser;
    try {
        browser = await chromium.launch({
            executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
            // A name for this machine that is not among the trusted domains.
            args: ['--host-resolver-rules=MAP stranger.example 127.0.0.1'],
        });
        const context = await browser.newContext({ ...device, locale: 'en', baseURL: portal.address });
        context.setDefaultTimeout(60_000);
        await context.route(/program\.js$/, (route) => route.fulfill({ contentType: 'text/javascript', body: EXPOSE_PROGRAM }));
        await context.route(/probe\.wasm$/, (route) => route.fulfill({ path: built('web/probe.wasm') }));
        await play(new Player(await context.newPage(), device), portal.address);
    } finally {
        await browser?.close();
        await portal.stop();
    }
}
