import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import test from 'node:test';
import { DESKTOP, PHONE, withPlayer } from './browser.js';

test('sound begins with the first gesture; links, the clipboard, saving, printing and full screen work', () =>
    withPlayer({ ...DESKTOP, permissions: ['clipboard-read', 'clipboard-write'] }, async (player, address) => {
        const { page } = player;
        await page.addInitScript(() => {
            const { start } = AudioBufferSourceNode.prototype;
            AudioBufferSourceNode.prototype.start = function (...values) {
                window.heard = this.context.state === 'running';
                start.apply(this, values);
            };
            const { open } = window;
            window.open = (...values) => {
                window.openedDuring = window.event?.type;
                return open(...values);
            };
            window.print = () => (top.printedWidth = document.querySelector('img').width);
        });
        await player.open();
        await page.waitForFunction(() => window.heard);

        const tabs = () => page.context().pages();
        await player.follow('btn_more_games', () => tabs().length > 1);
        await tabs()[1].waitForURL(`${address}/**`);
        await page.bringToFront();
        // Any later, and a pop-up blocker would stop it.
        assert.equal(await page.evaluate(() => window.openedDuring), 'pointerup');

        await page.evaluate(() => probe.copyText());
        await player.until(async () => (await page.evaluate(() => navigator.clipboard.readText())) === 'Ёжик');

        const [download] = await Promise.all([page.waitForEvent('download'), page.evaluate(() => probe.saveAndPrintPicture())]);
        assert.equal(download.suggestedFilename(), 'picture.png');
        assert.equal(readFileSync(await download.path()).readUInt32BE(16), 40);
        await page.waitForFunction(() => window.printedWidth === 400);

        await player.openTopPanel('btn_fullscreen');
        await player.screenshot('desktop-top-panel');
        await player.tap('btn_fullscreen');
        await page.waitForFunction(() => document.fullscreenElement);
        assert.deepEqual(player.errors, []);
    }));

test('on a phone a field takes composed text, and a long press opens the menu', () =>
    withPlayer(PHONE, async (player) => {
        const { page } = player;
        const device = await page.context().newCDPSession(page);
        // The menu lies above the stage, where the probe does not see.
        await page.addInitScript(() => {
            const { fillText } = CanvasRenderingContext2D.prototype;
            window.lettered = [];
            CanvasRenderingContext2D.prototype.fillText = function (...values) {
                window.lettered.push(values[0]);
                fillText.apply(this, values);
            };
        });
        await player.open();

        const spot = player.pagePoint((await player.see('tf_tagline')).aim);
        await device.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [spot] });
        await page.waitForFunction(() => window.lettered.some((text) => text.includes('♦')));
        await device.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
        await player.screenshot('phone-context-menu');
        await player.tapAt({ x: 5, y: 600 });

        await player.openTopPanel('btn_login');
        await player.screenshot('phone-top-panel');
        await player.follow('btn_login', 'f_nickname');
        await player.tap('f_nickname');
        await page.waitForSelector('input:focus', { state: 'attached' });
        for (const text of ['he', 'hedj']) {
            await device.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
        }
        await device.send('Input.insertText', { text: 'hedgehog' });
        await player.see(/^hedgehog$/);
        await player.screenshot('phone-login');
        assert.deepEqual(player.errors, []);
    }));
