import assert from 'node:assert/strict';
import test from 'node:test';
import { PHONE, withPlayer } from './browser.js';

test('a large canvas is made on a turn of its own, then taken by the program at no cost, and one of the screen\'s size is ready', () =>
    withPlayer(PHONE, async (player) => {
        const { page } = player;
        await page.addInitScript(() => {
            const { getContext } = HTMLCanvasElement.prototype;
            window.madeOfSize = {};
            HTMLCanvasElement.prototype.getContext = function (...values) {
                const size = `${this.width}x${this.height}`;
                window.madeOfSize[size] = (window.madeOfSize[size] ?? 0) + 1;
                return getContext.apply(this, values);
            };
        });
        await player.load();
        await player.see('btn_play');
        const steps = await page.evaluate(async () => {
            const { prepareCanvas, createCanvas } = program.imports;
            // Of no raster's size, and large beside the screen.
            const [width, height] = [1001, 2003];
            const made = () => madeOfSize[`${width}x${height}`] ?? 0;
            // One of the screen's size is kept ready.
            const { width: screenWidth, height: screenHeight } = document.querySelector('canvas');
            const steps = [prepareCanvas(screenWidth, screenHeight), prepareCanvas(width, height), made()];
            await new Promise((resolve) => setTimeout(resolve, 100));
            steps.push(made(), prepareCanvas(width, height));
            createCanvas(width, height);
            steps.push(made());
            return steps;
        });
        assert.deepEqual(steps, [true, false, 0, 1, true, 1]);
        assert.deepEqual(player.errors, []);
    }));
