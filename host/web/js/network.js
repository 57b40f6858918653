import { concatBytes } from '@noble/hashes/utils.js';

const MAX_REPLY_SIZE = 32 << 20;
const transfers = new Map();

async function readBody(response, onProgress) {
    const reader = response.body?.getReader();
    const chunks = [];
    let size = 0;
    for (let chunk; (chunk = (await reader?.read())?.value); ) {
        if ((size += chunk.length) > MAX_REPLY_SIZE) throw new Error('the reply is too large');
        chunks.push(chunk);
        onProgress();
    }
    return concatBytes(...chunks);
}

export const networkServices = {
    async fetch(id, { url, post, contentType, isCode, timeout }, body) {
        const transfer = new AbortController();
        transfers.set(id, transfer);
        let watchdog;
        const onProgress = () => {
            clearTimeout(watchdog);
            watchdog = setTimeout(() => transfer.abort(new Error('the connection stalled')), timeout);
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
