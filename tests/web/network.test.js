import assert from 'node:assert/strict';
import { once } from 'node:events';
import { createServer } from 'node:http';
import test from 'node:test';
import { setTimeout as pause } from 'node:timers/promises';
import { crc32, deflateSync } from 'node:zlib';
import { DESKTOP, withPlayer } from './browser.js';

const STEADY_SIZE = 20 << 16;

function chunk(type, data) {
    const typed = Buffer.concat([Buffer.from(type, 'latin1'), data]);
    const length = Buffer.alloc(4);
    length.writeUInt32BE(data.length);
    const check = Buffer.alloc(4);
    check.writeUInt32BE(crc32(typed));
    return Buffer.concat([length, typed, check]);
}

/** 516×330 pixels of RGBA, whose data inflates to that many rows of transparent black. */
function png(rows) {
    const header = Buffer.from([0, 0, 2, 4, 0, 0, 1, 74, 8, 6, 0, 0, 0]);
    const signature = Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]);
    const data = deflateSync(Buffer.alloc(rows * (1 + 516 * 4)), { level: 9 });
    return Buffer.concat([signature, chunk('IHDR', header), chunk('IDAT', data), chunk('IEND', Buffer.alloc(0))]);
}

const PICTURES = { '/rows.png': png(330), '/inflating.png': png(4096) };

/**
 * A byte every 20 ms for 2 s, or 64 KiB every 50 ms for 1 s, each well within a time-out of 300 ms; and a
 * picture whose data holds its rows, and one of the same size whose data goes on for 4096 rows.
 */
async function serveSlowly() {
    const server = createServer(async (request, response) => {
        response.writeHead(200, { 'Access-Control-Allow-Origin': '*', 'Content-Type': 'application/octet-stream' });
        if (PICTURES[request.url]) return response.end(PICTURES[request.url]);
        const steady = request.url === '/steady';
        for (let sent = 0; sent < (steady ? STEADY_SIZE : 100) && !response.destroyed; ) {
            await pause(steady ? 50 : 20);
            const part = Buffer.alloc(steady ? STEADY_SIZE / 20 : 1, 'x');
            response.write(part);
            sent += part.length;
        }
        response.end();
    });
    server.listen(0, '127.0.0.1');
    await once(server, 'listening');
    return server;
}

/** Runs `check` with a player at the page, and a function that calls the probe and gives the line it logs. */
async function withSlowServer(check) {
    const server = await serveSlowly();
    try {
        await withPlayer(DESKTOP, async (player) => {
            await player.load();
            const logged = async (call, ...values) => {
                const before = player.log.length;
                await player.page.evaluate(([call, values]) => probe[call](...values), [call, values]);
                return player.until(() => player.log.slice(before).find((line) => /fetched|picture/.test(line)));
            };
            await check(logged, server.address().port);
        });
    } finally {
        server.closeAllConnections();
        server.close();
    }
}

test('a reply that drips times out while a large one takes the time it needs', () =>
    withSlowServer(async (logged, port) => {
        assert.match(await logged('fetchWithTimeOut', port, false, 300), /too slowly/);
        assert.match(await logged('fetchWithTimeOut', port, true, 300), new RegExp(`fetched ${STEADY_SIZE} bytes`));
    }));

test('a picture whose data goes on past its rows cannot be loaded', () =>
    withSlowServer(async (logged, port) => {
        assert.match(await logged('loadPicture', port, false), /picture of 516x330/);
        assert.match(await logged('loadPicture', port, true), /picture that cannot be loaded/);
    }));
