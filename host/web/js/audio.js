const seconds = () => performance.now() / 1000;

/** Browsers allow no sound before a gesture. What was started earlier joins in where it would be by then. */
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
        const position = seconds() - voice.origin;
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
        addSound(sound, sampleRate, bytes) {
            const samples = new Int16Array(bytes.buffer, 0, bytes.length >> 1);
            if (!window.AudioBuffer || !samples.length) return;
            const buffer = new AudioBuffer({ length: samples.length, sampleRate });
            const channel = buffer.getChannelData(0);
            for (let i = 0; i < samples.length; ++i) channel[i] = samples[i] / 32768;
            sounds.set(sound, buffer);
        },
        play(sound, start, repeats, volume, pan) {
            if (!sounds.has(sound)) return 0;
            const voice = { buffer: sounds.get(sound), origin: seconds() - start, repeats, volume, pan };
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
