import assert from 'node:assert/strict';
import { once } from 'node:events';
import { createServer } from 'node:http';
import test from 'node:test';
import { crc32, deflateSync } from 'node:zlib';
import { DESKTOP, withPlayer } from './browser.js';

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

/** A picture whose data holds its rows, and one of the same size whose data goes on for 4096 rows. */
async function servePictures() {
    const server = createServer((request, response) => {
        response.writeHead(200, { 'Access-Control-Allow-Origin': '*', 'Content-Type': 'application/octet-stream' });
        response.end(PICTURES[request.url]);
    });
    server.listen(0, '127.0.0.1');
    await once(server, 'listening');
    return server;
}

/** Runs `check` with a player at the page, and a function that calls the probe and gives the line it logs. */
async function withServer(check) {
    const server = await servePictures();
    try {
        await withPlayer(DESKTOP, async (player) => {
            await player.load();
            const logged = async (call, ...values) => {
                const before = player.log.length;
                await player.page.evaluate(([call, values]) => probe[call](...values), [call, values]);
                return player.until(() => player.log.slice(before).find((line) => /picture/.test(line)));
            };
            await check(logged, server.address().port);
        });
    } finally {
        server.closeAllConnections();
        server.close();
    }
}

test('a picture whose data goes on past its rows cannot be loaded', () =>
    withServer(async (logged, port) => {
        assert.match(await logged('loadPicture', port, false), /picture of 516x330/);
        assert.match(await logged('loadPicture', port, true), /picture that cannot be loaded/);
    }));
