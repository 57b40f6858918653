import { md5 } from '@noble/hashes/legacy.js';
import { sha256 } from '@noble/hashes/sha2.js';
import { Unzlib, zlibSync } from 'fflate';
import { inSlices, nextTurn } from './turns.js';

/** Small enough that one step cannot inflate to much. */
const INFLATE_STEP = 4096;

/** What the work that can wait takes in one step, in bytes: far less than a slice's worth. */
const LATER_STEP = 65536;
/** Compressed bytes for the browser to inflate in one turn: they make some six times as many. */
const FEED_STEP = 16384;
/** A module's code is followed by its SHA-256. */
const DIGEST_SIZE = 32;

class Adler32 {
    #low = 1;
    #high = 0;

    update(bytes) {
        let [low, high] = [this.#low, this.#high];
        for (let i = 0; i < bytes.length; ++i) {
            low = (low + bytes[i]) % 65521;
            high = (high + low) % 65521;
        }
        [this.#low, this.#high] = [low, high];
    }

    digest() {
        return this.#high * 65536 + this.#low;
    }
}

/** Gathers what is inflated; its result has `room` bytes to spare at the end. */
function collector(maxSize, room = 0) {
    const chunks = [];
    let size = 0;
    return {
        add(chunk) {
            if ((size += chunk.length) > maxSize) throw new Error('the compressed data is too large');
            chunks.push(chunk);
        },
        result() {
            const joined = new Uint8Array(size + room);
            let at = 0;
            for (const chunk of chunks) {
                joined.set(chunk, at);
                at += chunk.length;
            }
            return joined;
        },
    };
}

/** fflate skips the checksum, and damaged stores are told by it. */
function checkSum(bytes, sum) {
    if (bytes.length < 8 || sum !== new DataView(bytes.slice(-4).buffer).getUint32(0)) {
        throw new Error('the compressed data is damaged');
    }
}

function decompress(maxSize, bytes) {
    const output = collector(maxSize);
    const inflater = new Unzlib(output.add);
    for (let at = 0; at < bytes.length; at += INFLATE_STEP) {
        inflater.push(bytes.subarray(at, at + INFLATE_STEP), at + INFLATE_STEP >= bytes.length);
    }
    const result = output.result();
    const sum = new Adler32();
    sum.update(result);
    checkSum(bytes, sum.digest());
    return result;
}

/**
 * The browser's own inflating runs in native code, but on the page's thread: it is fed a slice at a time. What
 * it gives has `room` bytes to spare at the end.
 */
async function inflateLater(maxSize, bytes, room = 0) {
    const output = collector(maxSize, room);
    if (typeof DecompressionStream === 'function') {
        const stream = new DecompressionStream('deflate');
        const writer = stream.writable.getWriter();
        const reader = stream.readable.getReader();
        const reading = (async () => {
            for (let read = await reader.read(); !read.done; read = await reader.read()) output.add(read.value);
        })();
        // Once nothing reads, a write would wait for ever.
        reading.catch((error) => writer.abort(error).catch(() => {}));
        try {
            for (let at = 0; at < bytes.length; at += FEED_STEP) {
                await writer.write(bytes.subarray(at, at + FEED_STEP));
                await nextTurn();
            }
            // It checks the sum itself, and refuses what is cut short or followed by more.
            await Promise.all([writer.close(), reading]);
        } catch (error) {
            writer.abort(error).catch(() => {});
            reader.cancel(error).catch(() => {});
            throw error;
        }
        return output.result();
    }
    const inflater = new Unzlib(output.add);
    await inSlices(bytes, INFLATE_STEP, (piece, last) => inflater.push(piece, last));
    const result = output.result();
    const sum = new Adler32();
    await inSlices(result.subarray(0, result.length - room), LATER_STEP, (piece) => sum.update(piece));
    checkSum(bytes, sum.digest());
    return result;
}

/** The browser's own digest runs off the page's thread, but only on a secure page; elsewhere it is sliced. */
async function sha256Later(bytes) {
    if (globalThis.crypto?.subtle) return new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
    const hash = sha256.create();
    await inSlices(bytes, LATER_STEP, (piece) => hash.update(piece));
    return hash.digest();
}

/** The code and then its digest, as one reply. Each step that goes over all of the code has a turn of its own. */
async function unpackModule(maxSize, bytes) {
    const reply = await inflateLater(maxSize, bytes, DIGEST_SIZE);
    const code = reply.subarray(0, reply.length - DIGEST_SIZE);
    await nextTurn();
    reply.set(await sha256Later(code), code.length);
    await nextTurn();
    return reply;
}

/** Fails unless the zlib stream inflates to `maxSize` bytes at most; found over turns, as a module is unpacked. */
async function inflatesWithin(maxSize, bytes) {
    await inflateLater(maxSize, bytes);
    return null;
}

export const codecServices = {
    compress: (bytes) => zlibSync(bytes),
    decompress,
    inflatesWithin,
    md5,
    sha256,
    unpackModule,
    randomBytes: (count) => crypto.getRandomValues(new Uint8Array(count)),
};
