// Long work of the script's own, in slices that leave the page's thread free between them.

/** A quarter of a frame, as the program's own work that can wait keeps to. */
export const SLICE_MILLISECONDS = 8;

const channel = new MessageChannel();
const waiting = [];
channel.port1.onmessage = () => waiting.shift()();

/** Resolves on a later task, without the clamping that nested time-outs get. */
export function nextTurn() {
    return new Promise((resolve) => {
        waiting.push(resolve);
        channel.port2.postMessage(null);
    });
}

/** The next frame shown; at once where none is, as in a hidden page. */
export function nextFrame() {
    return new Promise((resolve) => {
        if (document.hidden) return resolve();
        const shown = new AbortController();
        const done = () => (shown.abort(), resolve());
        requestAnimationFrame(done);
        document.addEventListener('visibilitychange', done, { signal: shown.signal });
    });
}

/** Runs `step` over `bytes` in pieces of `size`, and gives the rest of the turn up once a slice is spent. */
export async function inSlices(bytes, size, step) {
    let sliceStart = performance.now();
    for (let at = 0; at < bytes.length; at += size) {
        step(bytes.subarray(at, at + size), at + size >= bytes.length);
        if (performance.now() - sliceStart > SLICE_MILLISECONDS) {
            await nextTurn();
            sliceStart = performance.now();
        }
    }
}
