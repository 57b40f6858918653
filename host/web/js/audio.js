const seconds = () => performance.now() / 1000;

/**
 * Browsers allow no sound before a gesture, and decode in their own time. What was started earlier joins in where
 * it would be by then.
 */
export function createAudioServices() {
    const sounds = new Map();
    const voices = new Map();
    let lastId = 0;
    let context;

    function applyVolume({ gains, volume, pan }) {
        gains?.forEach((node, side) => (node.gain.value = volume * Math.min(1, side ? 1 + pan : 1 - pan)));
    }

    function begin(id, voice) {
        const { buffer, repeats } = voice;
        if (!buffer) return;
        const position = Math.max(0, seconds() - voice.origin);
        const remaining = buffer.duration * (repeats + 1) - position;
        if (remaining <= 0) return void voices.delete(id);

        const source = (voice.source = new AudioBufferSourceNode(context, { buffer, loop: repeats > 0 }));
        const stereo = new ChannelMergerNode(context, { numberOfInputs: 2 });
        voice.gains = [0, 1].map((side) => {
            const gain = source.connect(new GainNode(context));
            gain.connect(stereo, 0, side);
            return gain;
        });
        applyVolume(voice);
        stereo.connect(context.destination);
        source.onended = () => {
            stereo.disconnect();
            voices.delete(id);
        };
        source.start(0, position % buffer.duration);
        if (repeats > 0) source.stop(context.currentTime + remaining);
    }

    function silence(voice) {
        if (voice.source) Object.assign(voice.source, { onended: null }).stop();
        voice.gains?.forEach((gain) => gain.disconnect());
        voice.source = voice.gains = null;
    }

    function wake() {
        if (!window.AudioContext || navigator.userActivation?.hasBeenActive === false) return;
        context ??= Object.assign(new AudioContext(), {
            onstatechange() {
                voices.forEach(silence);
                if (context.state === 'running') voices.forEach((voice, id) => begin(id, voice));
            },
        });
        if (context.state !== 'running') context.resume();
    }

    for (const gesture of ['pointerdown', 'pointerup', 'touchend', 'keydown']) addEventListener(gesture, wake, true);
    document.addEventListener('visibilitychange', () => context?.[document.hidden ? 'suspend' : 'resume']());

    return {
        addSound(sound, sampleRate, length, padding, bytes) {
            if (!window.OfflineAudioContext) return;
            sounds.set(sound, null);
            // At the file's own rate, whatever the device's: the loops are cut to the sample.
            new OfflineAudioContext(1, 1, sampleRate).decodeAudioData(bytes.buffer).then(
                (decoded) => {
                    // Some decoders leave the encoder's delay and padding in.
                    const lead = Math.max(0, decoded.length - length - padding);
                    const buffer = new AudioBuffer({ length, sampleRate });
                    buffer.copyToChannel(decoded.getChannelData(0).subarray(lead, lead + length), 0);
                    sounds.set(sound, buffer);
                    voices.forEach((voice, id) => {
                        if (voice.sound !== sound) return;
                        // Late rather than without its first notes: a click is over in a tenth of a second.
                        Object.assign(voice, { buffer, origin: voice.origin + seconds() - voice.asked });
                        if (context?.state === 'running') begin(id, voice);
                    });
                },
                (error) => console.warn(`A sound cannot be decoded: ${error}`),
            );
        },
        play(sound, start, repeats, volume, pan) {
            if (!sounds.has(sound)) return 0;
            const now = seconds();
            const voice = { sound, buffer: sounds.get(sound), origin: now - start, asked: now, repeats, volume, pan };
            voices.set(++lastId, voice);
            if (context?.state === 'running') begin(lastId, voice);
            return lastId;
        },
        setVolume(id, volume, pan) {
            if (voices.has(id)) applyVolume(Object.assign(voices.get(id), { volume, pan }));
        },
        stop(id) {
            if (voices.has(id)) silence(voices.get(id));
            voices.delete(id);
        },
    };
}
