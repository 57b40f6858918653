import assert from 'node:assert/strict';
import test from 'node:test';
import { DESKTOP, PHONE, withPlayer } from './browser.js';

async function firstPictureIsLocked(player) {
    await player.follow('btn_preview', 'btn_next');
    await player.see('d1');
    return Boolean(await player.find('lock'));
}

for (const [name, device] of Object.entries({ desktop: DESKTOP, phone: PHONE })) {
    test(`on a ${name}, a level that was won is still open after an immediate reload`, () =>
        withPlayer(device, async (player) => {
            await player.load();
            await player.see('btn_play');
            await player.screenshot(`${name}-start-up`);
            await player.follow('btn_play', 'btn_preview');
            await player.screenshot(`${name}-menu`);
            assert.ok(await firstPictureIsLocked(player));
            await player.follow('btn_menu', 'btn_preview');
            await player.beginEasyMode();
            await player.screenshot(`${name}-level`);
            await player.winLevel();
            await player.open();

            const { width, height } = device.viewport;
            await player.page.setViewportSize({ width: height, height: width });
            const sharp = [height, width].map((side) => side * (device.deviceScaleFactor ?? 1)).join();
            await player.page.waitForFunction((size) => {
                const canvas = document.querySelector('canvas');
                return [canvas.width, canvas.height].join() === size;
            }, sharp);
            await player.screenshot(`${name}-turned`);
            assert.ok(!(await firstPictureIsLocked(player)));
            assert.deepEqual(player.errors, []);
        }));
}

test('with storage refused the game still plays', () =>
    withPlayer(DESKTOP, async (player) => {
        await player.page.addInitScript(() =>
            Object.defineProperty(window, 'localStorage', {
                get() {
                    throw new DOMException('Access is denied', 'SecurityError');
                },
            }),
        );
        await player.open();
        await player.beginEasyMode();
        await player.winLevel();
        assert.deepEqual(player.errors.filter((error) => !error.includes('could not be saved')), []);
    }));

test('a fresh start saves its variables in one write', () =>
    withPlayer(DESKTOP, async (player) => {
        await player.page.addInitScript(() => {
            window.writes = {};
            const setItem = Storage.prototype.setItem;
            Storage.prototype.setItem = function (key, value) {
                window.writes[key] = (window.writes[key] ?? 0) + 1;
                return setItem.call(this, key, value);
            };
        });
        await player.open();
        assert.equal(await player.page.evaluate(() => window.writes['fernquill.store.fernquill']), 1);
    }));
