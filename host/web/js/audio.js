import { inSlices, nextTurn } from './turns.js';

const seconds = () => performance.now() / 1000;
/**
 * In seconds. Each buffer wakes an audio thread in two of the browser's processes: with the device's shortest, the
 * menu's music alone kept 3 to 7 % of a core busy. Music may start and fade a third of a second late; a click may not.
 */
const LOOP_LATENCY = 0.25;
/** In milliseconds. What was rendered last is still on its way to the speaker, and clicks come in bursts. */
const REST_DELAY = 1000;
/** In seconds. A gain moves from its old value to its new one over this, for a jump would be heard as a click. */
const RAMP = 0.01;
/** In milliseconds: each context is made once the page is idle, or after this at the latest. */
const PREPARE_WITHIN = 2000;
/** Of a decoded sound's samples, what is copied at a time: a few milliseconds' work on a phone. */
const COPIED_SAMPLES = 1 << 18;

/** A voice's gain on the left (0) or the right (1). */
const sideGain = (volume, pan, side) => volume * Math.min(1, side ? 1 + pan : 1 - pan);

/** Voices in a context of their own latency, which sleeps while none of them can be heard. */
function createMixer(latencyHint) {
    const voices = new Map();
    let context;
    /** Whether a gesture has let sound start. */
    let allowed = false;
    let rest;
    /** When the context's time last moved on, as far as this side can tell. */
    let rendered = { time: -1, at: 0 };

    /**
     * When a change asked now can begin. The context renders ahead in bursts as long as its buffer, each from a
     * multiple of that length, and its time stands still between them. A change asked during one burst lands as far
     * into the next as it came into this one, so that a fade keeps the pace of its ticks; and one asked while a burst
     * is being rendered waits for the one after, which nothing has reached yet.
     */
    function changeTime() {
        const now = performance.now();
        const burst = context.baseLatency || 0;
        const unrendered = burst ? Math.ceil(context.currentTime / burst - 1e-6) * burst : context.currentTime;
        if (unrendered !== rendered.time) rendered = { time: unrendered, at: now };
        return rendered.time + Math.min((now - rendered.at) / 1000, burst);
    }

    /** Ramps each side's gain from where it is to where the voice's volume and pan put it. */
    function rampVolume(voice, volume = voice.volume) {
        if (!voice.gains) return;
        const start = Math.max(changeTime(), voice.rampEnd);
        voice.rampEnd = start + RAMP;
        voice.gains.forEach((node, side) => {
            const gain = sideGain(volume, voice.pan, side);
            node.gain.setValueAtTime(voice.levels[side], start);
            node.gain.linearRampToValueAtTime(gain, voice.rampEnd);
            voice.levels[side] = gain;
        });
    }

    /** Moves a voice's start to now: it waited for the page, not for the player. */
    function holdUp(voice, now = seconds()) {
        Object.assign(voice, { origin: now - (voice.asked - voice.origin), asked: now });
    }

    function end(id) {
        voices.delete(id);
        settle();
    }

    function begin(id, voice) {
        const { buffer, repeats } = voice;
        if (!buffer) return;
        const now = seconds();
        if (voice.held) holdUp(voice, now);
        voice.held = false;
        const position = Math.max(0, now - voice.origin);
        const remaining = buffer.duration * (repeats + 1) - position;
        if (remaining <= 0) return end(id);

        const source = (voice.source = new AudioBufferSourceNode(context, { buffer, loop: repeats > 0 }));
        const stereo = (voice.stereo = new ChannelMergerNode(context, { numberOfInputs: 2 }));
        // A sound heard from its beginning rises by its own attack; one that joins in part-way fades in.
        const joins = position > 0;
        voice.levels = [0, 1].map((side) => (joins ? 0 : sideGain(voice.volume, voice.pan, side)));
        // Just awake, a context may show a time that it has already rendered past; a burst later it has not.
        voice.rampEnd = joins ? changeTime() + (context.baseLatency || 0) : 0;
        voice.gains = voice.levels.map((level, side) => {
            const gain = source.connect(new GainNode(context, { gain: level }));
            gain.connect(stereo, 0, side);
            return gain;
        });
        if (joins) rampVolume(voice);
        stereo.connect(context.destination);
        source.onended = () => {
            stereo.disconnect();
            end(id);
        };
        source.start(0, position % buffer.duration);
        if (repeats > 0) source.stop(context.currentTime + remaining);
    }

    /** At once: for a context that stops or starts anew. */
    function silence(voice) {
        if (voice.source) Object.assign(voice.source, { onended: null }).stop();
        voice.stereo?.disconnect();
        voice.source = voice.gains = voice.stereo = null;
    }

    function fadeOut(voice) {
        if (!voice.source) return;
        const { source, stereo } = voice;
        rampVolume(voice, 0);
        source.onended = () => stereo.disconnect();
        source.stop(voice.rampEnd);
    }

    /** Silence keeps those threads as busy as music. */
    function settle() {
        clearTimeout(rest);
        if (allowed && !document.hidden && [...voices.values()].some((voice) => voice.volume > 0)) {
            if (context.state !== 'running') context.resume();
        } else if (context?.state === 'running') {
            if (document.hidden) context.suspend();
            else rest = setTimeout(() => context.suspend(), REST_DELAY);
        }
    }

    /** Making a context takes the browser long enough to want a turn of its own, not the player's first press. */
    function prepare() {
        context ??= Object.assign(new AudioContext({ latencyHint }), {
            onstatechange() {
                voices.forEach(silence);
                if (context.state === 'running') voices.forEach((voice, id) => begin(id, voice));
                settle();
            },
        });
    }

    return {
        prepare,
        wake() {
            prepare();
            if (!allowed) {
                allowed = true;
                // Some browsers let a context start only within a gesture; once it has, it may sleep and wake.
                context.resume();
            }
            settle();
        },
        settle,
        decoded(sound, buffer) {
            voices.forEach((voice, id) => {
                if (voice.sound !== sound) return;
                // Late rather than without its first notes: a click is over in a tenth of a second.
                holdUp(Object.assign(voice, { buffer }));
                if (context?.state === 'running') begin(id, voice);
            });
        },
        /** Its voices would never end, and keep the context awake. */
        lost(sound) {
            voices.forEach((voice, id) => voice.sound === sound && end(id));
        },
        play(id, voice) {
            // Once sound is allowed, a voice asked in view waits only for the context to wake, and starts from its
            // beginning; before the first gesture, or in a hidden tab, it joins in where it would be by then.
            voice.held = allowed && !document.hidden;
            voices.set(id, voice);
            if (context?.state === 'running') begin(id, voice);
            else settle();
        },
        setVolume(id, volume, pan) {
            if (!voices.has(id)) return;
            rampVolume(Object.assign(voices.get(id), { volume, pan }));
            settle();
        },
        stop(id) {
            if (!voices.has(id)) return;
            fadeOut(voices.get(id));
            end(id);
        },
    };
}

/**
 * Browsers allow no sound before a gesture, and decode in their own time. What was started earlier joins in where
 * it would be by then.
 */
export function createAudioServices() {
    const sounds = new Map();
    const loops = createMixer(LOOP_LATENCY);
    const shots = createMixer('interactive');
    const mixers = [loops, shots];
    let lastId = 0;

    function wake() {
        if (!window.AudioContext || navigator.userActivation?.hasBeenActive === false) return;
        mixers.forEach((mixer) => mixer.wake());
    }

    for (const gesture of ['pointerdown', 'pointerup', 'touchend', 'keydown']) addEventListener(gesture, wake, true);
    if (window.AudioContext) {
        const whenIdle = (step) =>
            window.requestIdleCallback
                ? requestIdleCallback(step, { timeout: PREPARE_WITHIN })
                : setTimeout(step, PREPARE_WITHIN);
        // Each context takes the browser long enough to want a turn of its own.
        const prepareFrom = (index) => () => {
            mixers[index].prepare();
            if (index + 1 < mixers.length) whenIdle(prepareFrom(index + 1));
        };
        whenIdle(prepareFrom(0));
    }
    document.addEventListener('visibilitychange', () => mixers.forEach((mixer) => mixer.settle()));

    return {
        addSound(sound, sampleRate, length, padding, bytes) {
            if (!window.OfflineAudioContext) return;
            sounds.set(sound, null);
            // At the file's own rate, whatever the device's: the loops are cut to the sample.
            new OfflineAudioContext(1, 1, sampleRate).decodeAudioData(bytes.buffer).then(
                async (decoded) => {
                    // The browser hands a decoded piece of music over in a long task of its own.
                    await nextTurn();
                    // Some decoders leave the encoder's delay and padding in.
                    const lead = Math.max(0, decoded.length - length - padding);
                    const buffer = new AudioBuffer({ length, sampleRate });
                    // A piece of music is millions of samples, too many to copy in one turn on a phone.
                    let at = 0;
                    await inSlices(decoded.getChannelData(0).subarray(lead, lead + length), COPIED_SAMPLES, (part) => {
                        buffer.copyToChannel(part, 0, at);
                        at += part.length;
                    });
                    sounds.set(sound, buffer);
                    mixers.forEach((mixer) => mixer.decoded(sound, buffer));
                },
                (error) => {
                    console.warn(`A sound cannot be decoded: ${error}`);
                    sounds.delete(sound);
                    mixers.forEach((mixer) => mixer.lost(sound));
                },
            );
        },
        play(sound, start, repeats, volume, pan) {
            if (!sounds.has(sound)) return 0;
            const now = seconds();
            const voice = { sound, buffer: sounds.get(sound), origin: now - start, asked: now, repeats, volume, pan };
            (repeats > 0 ? loops : shots).play(++lastId, voice);
            return lastId;
        },
        setVolume(id, volume, pan) {
            mixers.forEach((mixer) => mixer.setVolume(id, volume, pan));
        },
        stop(id) {
            mixers.forEach((mixer) => mixer.stop(id));
        },
    };
}
