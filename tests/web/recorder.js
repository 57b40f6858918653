/**
 * An AudioWorklet that hands on what it hears, and a copy of it to the page. It counts its own frames: after a wake,
 * Chromium has been seen to give several render quanta the same `currentFrame`. The time a context sleeps is left out.
 */
const RECORDER = `registerProcessor('recorder', class extends AudioWorkletProcessor {
    frame = 0;
    process([input], [output]) {
        input.forEach((channel, side) => output[side].set(channel));
        const channels = input.map((channel) => channel.slice());
        if (input.length) this.port.postMessage({ frame: this.frame, channels });
        this.frame += output[0].length;
        return true;
    }
});`;

/**
 * Records what each audio context of the page plays, by its latency hint, in `window.recordings`: a recorder stands
 * in front of each context's destination. What plays before the recorder is loaded goes unrecorded.
 */
export function recordSound(page) {
    return page.addInitScript((code) => {
        const module = URL.createObjectURL(new Blob([code], { type: 'text/javascript' }));
        const { connect } = AudioNode.prototype;
        const inputs = new WeakMap();
        window.recordings = [];
        window.AudioContext = class extends AudioContext {
            constructor(options) {
                super(options);
                const input = new GainNode(this);
                connect.call(input, this.destination);
                inputs.set(this, input);
                const recording = { latencyHint: options?.latencyHint, context: this, chunks: [] };
                window.recordings.push(recording);
                this.audioWorklet.addModule(module).then(() => {
                    const recorder = new AudioWorkletNode(this, 'recorder', {
                        channelCount: 2,
                        channelCountMode: 'explicit',
                        outputChannelCount: [2],
                    });
                    recorder.port.onmessage = ({ data }) => recording.chunks.push(data);
                    input.disconnect();
                    connect.call(input, recorder);
                    connect.call(recorder, this.destination);
                });
            }
        };
        AudioNode.prototype.connect = function (target, ...rest) {
            const isDestination = target instanceof AudioDestinationNode;
            return connect.call(this, isDestination ? inputs.get(target.context) : target, ...rest);
        };
    }, RECORDER);
}

/** Seconds recorded so far from the context of that latency hint. */
export function recordedSeconds(page, latencyHint) {
    return page.evaluate((hint) => {
        const { chunks, context } = window.recordings.find((recording) => recording.latencyHint === hint) ?? {};
        return chunks?.length ? (chunks.at(-1).frame - chunks[0].frame) / context.sampleRate : 0;
    }, latencyHint);
}

/**
 * In dBFS: the most energy above 12 kHz that a 10 ms window of that context's recording holds, in either channel,
 * against a full-scale square wave. The windows overlap by half; a click shows here, and music has nothing there.
 */
export function loudestHighWindow(page, latencyHint) {
    return page.evaluate((hint) => {
        const { chunks } = window.recordings.find((recording) => recording.latencyHint === hint);
        const first = chunks[0].frame;
        const length = chunks.at(-1).frame + 128 - first;
        const sides = [new Float32Array(length), new Float32Array(length)];
        for (const { frame, channels } of chunks) {
            channels.forEach((channel, side) => sides[side].set(channel, frame - first));
        }

        const size = 441;
        const lowest = Math.ceil((12000 * size) / 44100);
        const hann = Array.from({ length: size }, (_, i) => 0.5 - 0.5 * Math.cos((2 * Math.PI * i) / size));
        const cosines = hann.map((_, i) => Math.cos((2 * Math.PI * i) / size));
        const sines = hann.map((_, i) => Math.sin((2 * Math.PI * i) / size));
        const windowPower = hann.reduce((sum, w) => sum + w * w, 0);
        let loudest = 0;
        const windowed = new Float64Array(size);
        for (const side of sides) {
            for (let start = 0; start + size <= side.length; start += size >> 1) {
                for (let i = 0; i < size; ++i) windowed[i] = hann[i] * side[start + i];
                let power = 0;
                for (let bin = lowest; bin <= size >> 1; ++bin) {
                    let real = 0;
                    let imaginary = 0;
                    for (let i = 0, turn = 0; i < size; ++i, turn = (turn + bin) % size) {
                        real += windowed[i] * cosines[turn];
                        imaginary -= windowed[i] * sines[turn];
                    }
                    power += real * real + imaginary * imaginary;
                }
                loudest = Math.max(loudest, (2 * power) / (windowPower * size));
            }
        }
        return 10 * Math.log10(Math.max(loudest, 1e-30));
    }, latencyHint);
}
