/** rt::Graphics::MAX_SIDE, and the most pixels that every browser gives a canvas. */
const MAX_SIDE = 8191;
const MAX_PIXELS = 16_777_215;
const FRAME_INTERVAL = 1000 / 60;
/** A longer time-out would overflow and fire at once. */
const LONGEST_DELAY = 2 ** 31 - 1;

/** Keeps one pixel of the canvas to one pixel of the device, and wakes the program when it asks. */
export function createScreenServices(canvas, emit) {
    let exactBox;
    let timer;
    let frame;

    function deviceSize() {
        const { width, height } = canvas.getBoundingClientRect();
        // Only the browser knows which way it rounds, but not every browser tells, or tells the truth.
        const size = [
            [width * devicePixelRatio, exactBox?.inlineSize],
            [height * devicePixelRatio, exactBox?.blockSize],
        ].map(([estimate, exact]) => (Math.abs(exact - estimate) <= 1 ? exact : Math.round(estimate)));
        const shrink = Math.min(1, MAX_SIDE / Math.max(...size), Math.sqrt(MAX_PIXELS / (size[0] * size[1])));
        return size.map((side) => Math.max(1, Math.floor(side * shrink)));
    }

    function fit() {
        const [width, height] = deviceSize();
        if (width === canvas.width && height === canvas.height) return;
        Object.assign(canvas, { width, height });
        emit('resize', width, height);
    }

    function watchPixelRatio() {
        matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener('change', watchPixelRatio, { once: true });
        fit();
    }

    /** A frame among others that move comes in step with the display; a lone wake needs no more than a timer. */
    function wakeIn(wanted, inStep = true) {
        clearTimeout(timer);
        const delay = Math.min(wanted, LONGEST_DELAY);
        if (document.hidden || (!inStep && delay > FRAME_INTERVAL)) {
            // A time-out counts in whole milliseconds, and would come too early for what it woke for.
            timer = setTimeout(() => emit('frame'), Math.ceil(delay));
        } else if (delay > FRAME_INTERVAL) {
            timer = setTimeout(wakeIn, delay - FRAME_INTERVAL / 2, 0);
        } else {
            frame ??= requestAnimationFrame(() => {
                frame = null;
                emit('frame');
            });
        }
    }

    new ResizeObserver(([entry]) => {
        exactBox = entry.devicePixelContentBoxSize?.[0];
        fit();
    }).observe(canvas);
    watchPixelRatio();
    canvas.addEventListener('contextrestored', () => emit('resize', canvas.width, canvas.height));
    document.addEventListener('visibilitychange', () => emit('visible', !document.hidden));
    addEventListener('pagehide', () => emit('leave'));

    return { screenSize: () => [canvas.width, canvas.height], wakeIn };
}
