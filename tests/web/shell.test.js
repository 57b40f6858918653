import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import test from 'node:test';
import { DESKTOP, PHONE, built, withPlayer } from './browser.js';
import { loudestHighWindow, recordSound, recordedSeconds } from './recorder.js';

/** How far the music that the page plays is from what the synthesiser wrote, in decibels. */
function musicQuality(page) {
    const wave = readFileSync(built('game/sounds/AssetSoundGame.wav'));
    const data = wave.indexOf('data') + 8;
    return page.evaluate(
        ([bytes, data]) => {
            const source = new Int16Array(Uint8Array.from(atob(bytes), (c) => c.charCodeAt(0)).buffer.slice(data));
            const music = [...window.heardBuffers].find((buffer) => buffer.duration > 30);
            const played = music.getChannelData(0);
            let signal = 0;
            let error = 0;
            for (let i = 0; i < source.length; ++i) {
                signal += (source[i] / 32768) ** 2;
                error += (source[i] / 32768 - played[i]) ** 2;
            }
            return { length: played.length, expected: source.length, rate: music.sampleRate, snr: 10 * Math.log10(signal / error) };
        },
        [wave.toString('base64'), data],
    );
}

test('sound begins with the first gesture; links, the clipboard, saving, printing and full screen work', () =>
    withPlayer({ ...DESKTOP, permissions: ['clipboard-read', 'clipboard-write'] }, async (player, address) => {
        const { page } = player;
        await page.addInitScript(() => {
            const { start } = AudioBufferSourceNode.prototype;
            window.heardBuffers = new Set();
            AudioBufferSourceNode.prototype.start = function (...values) {
                window.heard = this.context.state === 'running';
                window.heardBuffers.add(this.buffer);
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
        await page.waitForFunction(() => [...window.heardBuffers].some((buffer) => buffer.duration > 30));
        // Cut to the sample and at its own rate, whatever the device's, or the loop would not join up.
        const music = await musicQuality(page);
        assert.deepEqual([music.length, music.rate], [music.expected, 44100]);
        assert.ok(music.snr >= 30, `the music is ${music.snr} dB from its synthesis`);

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

test('each audio context is made on a turn of its own', () =>
    withPlayer(DESKTOP, async (player) => {
        const { page } = player;
        await page.addInitScript(() => {
            window.contextsMade = [];
            let inTurnOfOne = false;
            window.AudioContext = class extends AudioContext {
                constructor(...values) {
                    super(...values);
                    contextsMade.push(inTurnOfOne ? 'in the turn of another' : 'in a turn of its own');
                    // The task that follows clears it.
                    inTurnOfOne = true;
                    const channel = new MessageChannel();
                    channel.port1.onmessage = () => (inTurnOfOne = false);
                    channel.port2.postMessage(null);
                }
            };
        });
        await player.load();
        await page.waitForFunction(() => contextsMade.length === 2);
        assert.deepEqual(await page.evaluate(() => contextsMade), ['in a turn of its own', 'in a turn of its own']);
        assert.deepEqual(player.errors, []);
    }));

test('sound sleeps while nothing can be heard, and a click wakes it from its first sample', () =>
    withPlayer(DESKTOP, async (player) => {
        const { page } = player;
        await page.addInitScript(() => {
            window.contexts = [];
            window.AudioContext = class extends AudioContext {
                constructor(...values) {
                    super(...values);
                    window.contexts.push(this);
                }
            };
            window.starts = [];
            const { start } = AudioBufferSourceNode.prototype;
            AudioBufferSourceNode.prototype.start = function (when, offset) {
                const running = this.context.state === 'running';
                window.starts.push({ duration: this.buffer.duration, offset, running });
                start.call(this, when, offset);
            };
        });
        // Rendering silence costs the browser as much as rendering music.
        const asleep = () =>
            page.waitForFunction(() => contexts.length && contexts.every((context) => context.state === 'suspended'));
        await player.open();
        await page.waitForFunction(() => starts.some((start) => start.duration > 30));
        await player.openTopPanel('btn_music');
        await player.tap('btn_music');
        await asleep();

        // The click is asked while every context sleeps, and must not lose its first sample to the waking.
        await player.tap('btn_play');
        const click = await page.waitForFunction(() => starts.find((start) => start.duration < 1));
        const { offset, running } = await click.jsonValue();
        assert.deepEqual({ offset, running }, { offset: 0, running: true });
        await asleep();
        assert.deepEqual(player.errors, []);
    }));

test('the music fades in and out and follows its switch without a click', () =>
    withPlayer(DESKTOP, async (player) => {
        const { page } = player;
        // The music plays in a context of its own, with buffers of a quarter second.
        const MUSIC = 0.25;
        await recordSound(page);
        const heardFor = async (seconds) => {
            const goal = (await recordedSeconds(page, MUSIC)) + seconds;
            await player.until(async () => (await recordedSeconds(page, MUSIC)) >= goal);
        };
        const asleep = () =>
            page.waitForFunction(
                (hint) => recordings.find((recording) => recording.latencyHint === hint).context.state === 'suspended',
                MUSIC,
            );
        await player.open();
        await heardFor(2);
        // Off, it fades out and the context sleeps; on, it wakes and joins in part-way through the music.
        const switchMusic = async () => {
            if (!((await player.find('btn_music'))?.aim?.y > 0)) await player.openTopPanel('btn_music');
            await player.tap('btn_music');
        };
        await switchMusic();
        await asleep();
        await switchMusic();
        await heardFor(2);
        const loudest = await loudestHighWindow(page, MUSIC);
        assert.ok(loudest < -80, `a 10 ms window holds ${loudest.toFixed(1)} dBFS above 12 kHz`);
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
