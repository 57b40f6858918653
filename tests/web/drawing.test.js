import assert from 'node:assert/strict';
import test from 'node:test';
import { PHONE, withPlayer } from './browser.js';

/** Keeps each canvas that is drawn on, and counts them by their size as they were first drawn on. */
function watchCanvases() {
    const { getContext } = HTMLCanvasElement.prototype;
    window.canvases = [];
    window.madeOfSize = {};
    HTMLCanvasElement.prototype.getContext = function (...values) {
        const size = `${this.width}x${this.height}`;
        madeOfSize[size] = (madeOfSize[size] ?? 0) + 1;
        canvases.push(this);
        return getContext.apply(this, values);
    };
}

/** Runs `inPage` in the page at the start-up screen, its canvases watched, and gives its result. */
async function atStartUp(inPage) {
    let result;
    await withPlayer(PHONE, async (player) => {
        await player.page.addInitScript(watchCanvases);
        await player.load();
        await player.see('btn_play');
        result = await player.page.evaluate(inPage);
        assert.deepEqual(player.errors, []);
    });
    return result;
}

test('a large canvas is made on a turn of its own, then taken by the program at no cost, and one of the screen\'s size is ready', async () => {
    const steps = await atStartUp(async () => {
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
});

test('canvases that the program lets go are emptied on later turns, no more than a large one\'s pixels a turn', async () => {
    const emptied = await atStartUp(async () => {
        const { createCanvas, releaseCanvas } = program.imports;
        // Of no raster's size, so that no spare is taken; sixty of them hold more than the spares may.
        const [width, height] = [1001, 151];
        const ids = Array.from({ length: 60 }, () => createCanvas(width, height));
        const ours = canvases.filter((canvas) => canvas.width === width && canvas.height === height);
        const count = () => ours.filter((canvas) => canvas.width === 0).length;
        ids.forEach(releaseCanvas);
        const counts = [count()];
        const channel = new MessageChannel();
        for (let turn = 0; turn < 60; ++turn) {
            await new Promise((resolve) => {
                channel.port1.onmessage = resolve;
                channel.port2.postMessage(null);
            });
            counts.push(count());
        }
        return counts;
    });
    const screen = 1170 * 2532 * 4;
    const perTurn = Math.floor(screen / 8 / (1001 * 151 * 4));
    assert.equal(emptied[0], 0, 'none on the turn that lets them go');
    assert.ok(emptied.at(-1) > 20, `${emptied.at(-1)} emptied`);
    for (let turn = 1; turn < emptied.length; ++turn) assert.ok(emptied[turn] - emptied[turn - 1] <= perTurn);
});

test('a small canvas that the program lets go is lent, blank, to the next small one of any size, and never a large one', async () => {
    const lent = await atStartUp(async () => {
        const { createCanvas, releaseCanvas } = program.imports;
        const made = () => canvases.length;
        // The spares that the program let go are taken first, so that the one let go below is the only one.
        for (let before = made(); made() === before; ) createCanvas(31, 17);
        const id = createCanvas(203, 101);
        const ours = canvases.at(-1);
        releaseCanvas(id);
        const painted = ours.getContext('2d');
        painted.fillStyle = 'red';
        painted.fillRect(0, 0, 203, 101);
        const before = made();
        const { width: screenWidth, height: screenHeight } = document.querySelector('canvas');
        createCanvas(Math.floor(screenWidth / 2), Math.floor(screenHeight / 2));
        const madeForLarge = made() - before;
        createCanvas(157, 99);
        const pixels = ours.getContext('2d').getImageData(0, 0, ours.width, ours.height).data;
        return { madeForLarge, madeForSmall: made() - before - madeForLarge - 1, size: [ours.width, ours.height],
                 blank: pixels.every((value) => value === 0) };
    });
    assert.deepEqual(lent, { madeForLarge: 1, madeForSmall: 0, size: [157, 99], blank: true });
});

test('a tinted raster is drawn with its colours moved, and its clear parts stay clear whatever was tinted before it', async () => {
    const seen = await atStartUp(async () => {
        const { createCanvas, drawTinted } = program.imports;
        const made = () => canvases.length;
        for (let before = made(); made() === before; ) createCanvas(31, 17);
        const make = (width, height, fill, filledWidth = width) => {
            const id = createCanvas(width, height);
            const context = canvases.at(-1).getContext('2d');
            context.fillStyle = fill;
            context.fillRect(0, 0, filledWidth, height);
            return [id, context];
        };
        const [large] = make(40, 20, '#ff0000');
        const [half] = make(10, 10, '#0000ff', 5);
        const [other] = make(40, 20, '#000000');
        const [target, painted] = make(40, 20, '#00ff00');
        drawTinted(other, large, 1, 0x000000, 0.5);
        drawTinted(target, half, 1, 0xffffff, 0.5);
        const at = (x, y) => [...painted.getImageData(x, y, 1, 1).data.slice(0, 3)];
        return { tinted: at(2, 2), clear: at(7, 2), beyond: at(20, 15) };
    });
    const near = (actual, wanted) => actual.every((value, i) => Math.abs(value - wanted[i]) <= 1);
    assert.ok(near(seen.tinted, [128, 128, 255]), `tinted ${seen.tinted}`);
    assert.deepEqual([seen.clear, seen.beyond], [[0, 255, 0], [0, 255, 0]]);
});

test("the page's loading screen gives way only as the game's art first shows on the screen", () =>
    withPlayer(PHONE, async (player) => {
        await player.page.addInitScript(() => {
            // Rasters drawn on the screen, the one canvas in the page.
            window.artOnScreen = 0;
            const { drawImage } = CanvasRenderingContext2D.prototype;
            CanvasRenderingContext2D.prototype.drawImage = function (image, ...values) {
                if (this.canvas.isConnected && image instanceof HTMLCanvasElement) ++artOnScreen;
                return drawImage.call(this, image, ...values);
            };
            addEventListener('DOMContentLoaded', () => {
                const logo = document.querySelector('#game img');
                new MutationObserver(() => {
                    if (!logo.isConnected) window.artWhenLoadingScreenWent ??= artOnScreen;
                }).observe(logo.parentElement, { childList: true });
            });
        });
        await player.load();
        await player.see('btn_play');
        assert.ok((await player.page.evaluate(() => artWhenLoadingScreenWent)) > 0);
        assert.deepEqual(player.errors, []);
    }));
