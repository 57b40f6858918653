import { concatBytes } from '@noble/hashes/utils.js';

const MAX_REPLY_SIZE = 32 << 20;
// A server that drips bytes never stalls, so the whole exchange is bounded by the time-out too. Each of these
// that moves buys a millisecond more, so that a large download over a slow line may still finish.
const BYTES_PER_MILLISECOND = 32;
const transfers = new Map();

async function readBody(response, onProgress) {
    const reader = response.body?.getReader();
    const chunks = [];
    let size = 0;
    for (let chunk; (chunk = (await reader?.read())?.value); ) {
        if ((size += chunk.length) > MAX_REPLY_SIZE) throw new Error('the reply is too large');
        chunks.push(chunk);
        onProgress(chunk.length);
    }
    return concatBytes(...chunks);
}

export const networkServices = {
    async fetch(id, { url, post, contentType, isCode, timeout }, body) {
        const transfer = new AbortController();
        transfers.set(id, transfer);
        let watchdog;
        const started = performance.now();
        // The browser tells nothing of a body on its way out, so it counts as moved at once.
        let moved = post ? body.length : 0;
        const onProgress = (size = 0) => {
            moved += size;
            clearTimeout(watchdog);
            const left = started + timeout + moved / BYTES_PER_MILLISECOND - performance.now();
            const [wait, error] =
                left > timeout ? [timeout, 'the connection stalled'] : [Math.max(0, left), 'the reply came too slowly'];
            watchdog = setTimeout(() => transfer.abort(new Error(error)), wait);
        };
        try {
            onProgress();
            const response = await fetch(url, {
                signal: transfer.signal,
                ...(post && { method: 'POST', body, headers: contentType ? { 'Content-Type': contentType } : {} }),
                // A stale engine would fail its check.
                cache: 'no-cache',
                // A browser hides where redirects lead on the way, so code of others takes none.
                redirect: isCode ? 'error' : 'follow',
            });
            if (!response.ok) throw new Error(`HTTP status ${response.status}`);
            return await readBody(response, onProgress);
        } catch (error) {
            transfer.abort();
            throw error;
        } finally {
            clearTimeout(watchdog);
            transfers.delete(id);
        }
    },
    cancelFetch: (id) => transfers.get(id)?.abort(),
};
