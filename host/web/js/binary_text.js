// Bytes as a text of one character each, which is what atob gives and localStorage can hold.

export function toBinaryText(bytes) {
    return Array.from(bytes, (byte) => String.fromCharCode(byte)).join('');
}

export function fromBinaryText(text) {
    return Uint8Array.from(text, (character) => character.charCodeAt(0));
}
