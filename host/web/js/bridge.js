// The script's end of bridge.h. A message is its content and then one byte for its kind.
const encoder = new TextEncoder();
const decoder = new TextDecoder();
const NO_REPLY = 0;

export class Bridge {
    services = {};
    #program;
    #outbox;
    #running = false;

    constructor(program) {
        this.#program = program;
    }

    imports = {
        call: (json, jsonSize, bytes, size, replyId) => {
            const [name, ...values] = JSON.parse(this.text(json, jsonSize));
            values.push(this.#program.HEAPU8.slice(bytes, bytes + size));
            const serve = () => this.services[name](...values);
            if (replyId !== NO_REPLY) return void this.#serveLater(serve, replyId);
            try {
                return this.#post(pack(serve()));
            } catch (error) {
                return this.#post(packError(error));
            }
        },
        take: (address) => {
            const [content, kind] = this.#outbox;
            this.#outbox = null;
            this.#program.HEAPU8.set(content, address);
            this.#program.HEAPU8[address + content.length] = kind.charCodeAt(0);
        },
    };

    text(address, size) {
        return decoder.decode(this.#program.HEAPU8.subarray(address, address + size));
    }

    /** Reports an event at once, so that what the program does about it still counts as the player's doing. */
    emit = (event, ...values) => this.#deliver(NO_REPLY, pack({ event, values }));

    async #serveLater(serve, replyId) {
        this.#deliver(replyId, await Promise.resolve().then(serve).then(pack).catch(packError));
    }

    #deliver(replyId, message) {
        // A service can set off an event, and a page's function can call straight back.
        if (this.#running) return queueMicrotask(() => this.#deliver(replyId, message));
        this.#running = true;
        try {
            this.#program._receive?.(replyId, this.#post(message));
        } finally {
            this.#running = false;
        }
    }

    #post(message) {
        this.#outbox = message;
        return message[0].length + 1;
    }
}

function pack(value) {
    return value instanceof Uint8Array ? [value, 'B'] : [encoder.encode(JSON.stringify(value) ?? 'null'), 'J'];
}

function packError(error) {
    return [encoder.encode(error?.message || 'the browser refused'), 'E'];
}
