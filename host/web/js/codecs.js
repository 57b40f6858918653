import { md5 } from '@noble/hashes/legacy.js';
import { sha256 } from '@noble/hashes/sha2.js';
import { concatBytes } from '@noble/hashes/utils.js';
import { Unzlib, zlibSync } from 'fflate';

/** Small enough that one step cannot inflate to much. */
const INFLATE_STEP = 4096;

function adler32(bytes) {
    let low = 1;
    let high = 0;
    for (let i = 0; i < bytes.length; ++i) {
        low = (low + bytes[i]) % 65521;
        high = (high + low) % 65521;
    }
    return high * 65536 + low;
}

function decompress(maxSize, bytes) {
    const chunks = [];
    let size = 0;
    const inflater = new Unzlib((chunk) => {
        if ((size += chunk.length) > maxSize) throw new Error('the compressed data is too large');
        chunks.push(chunk);
    });
    for (let at = 0; at < bytes.length; at += INFLATE_STEP) {
        inflater.push(bytes.subarray(at, at + INFLATE_STEP), at + INFLATE_STEP >= bytes.length);
    }
    const result = concatBytes(...chunks);
    // fflate skips the checksum, and damaged stores are told by it.
    if (bytes.length < 8 || adler32(result) !== new DataView(bytes.slice(-4).buffer).getUint32(0)) {
        throw new Error('the compressed data is damaged');
    }
    return result;
}

export const codecServices = {
    compress: (bytes) => zlibSync(bytes),
    decompress,
    md5,
    sha256,
    randomBytes: (count) => crypto.getRandomValues(new Uint8Array(count)),
};
