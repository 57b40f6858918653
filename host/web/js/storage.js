import { fromBinaryText, toBinaryText } from './binary_text.js';

const keyOf = (name) => `fernquill.store.${name}`;

// Where the browser refuses storage, the mere mention of localStorage throws, as the program expects.
export const storageServices = {
    readStore(name) {
        const text = localStorage.getItem(keyOf(name));
        return text === null ? null : fromBinaryText(text);
    },
    writeStore: (name, content) => localStorage.setItem(keyOf(name), toBinaryText(content)),
    setStoreAside(name) {
        localStorage.setItem(`${keyOf(name)}.damaged`, localStorage.getItem(keyOf(name)));
        localStorage.removeItem(keyOf(name));
    },
};
