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

/** In the form that web_codecs.cpp reads. */
function tokensOf(element) {
    let tokens = `<${element.tagName}\0`;
    for (const name of element.getAttributeNames()) tokens += `@${name}=${element.getAttribute(name)}\0`;
    for (let node = element.firstChild; node; node = node.nextSibling) {
        if (node instanceof Element) tokens += tokensOf(node);
        else if (node instanceof Text) tokens += `"${node.data}\0`;
    }
    return `${tokens}>\0`;
}

function parseXml(bytes) {
    const parsed = new DOMParser().parseFromString(new TextDecoder().decode(bytes).trimStart(), 'text/xml');
    const mistake = parsed.querySelector('parsererror');
    if (mistake) throw new Error(`malformed XML: ${mistake.textContent}`);
    return new TextEncoder().encode(tokensOf(parsed.documentElement));
}

export const codecServices = {
    parseXml,
    compress: (bytes) => zlibSync(bytes),
    decompress,
    md5,
    sha256,
    randomBytes: (count) => crypto.getRandomValues(new Uint8Array(count)),
};
