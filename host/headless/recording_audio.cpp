/*
 * Keeps a log of the audio calls, stamped with the virtual clock, instead of playing anything. A
 * voice is the index of its entry in `sounds_`, so entries must stay in place. `played` runs the
 * log through a fresh mixer to rebuild the stream.
 */
#include "host/headless/recording_audio.h"

#include <algorithm>
#include <cmath>

#include "host/native/mixer.h"
#include "runtime/platform/host.h"

namespace host {

RecordingAudio::RecordingAudio(const TaskQueue& clock) : clock_(clock), decoded_(rt::trace) {}

rt::Audio::Voice RecordingAudio::play(std::shared_ptr<const rt::Samples> samples, double startMilliseconds,
                                      int repeats, rt::SoundTransform transform) {
    // A sound of 1000 ms with 2 repeats, started at 500, lasts 1000 * 3 - 500 = 2500 ms. Adding
    // 1.0 rather than 1 avoids integer overflow.
    const double length = samples->milliseconds() * (repeats + 1.0) - startMilliseconds;
    sounds_.push_back({samples->name, startMilliseconds, repeats, transform, clock_.now(),
                       clock_.now() + length, decoded_.of(samples)});
    const auto voice = static_cast<Voice>(sounds_.size() - 1);
    events_.push_back({Event::PLAY, clock_.now(), voice, transform});
    return voice;
}

void RecordingAudio::setTransform(Voice voice, rt::SoundTransform transform) {
    Sound& sound = sounds_.at(static_cast<std::size_t>(voice));
    // A change after the end is not heard, so it is not logged either.
    if (clock_.now() >= sound.endsAt) return;
    sound.transform = transform;
    events_.push_back({Event::CHANGE, clock_.now(), voice, transform});
}

void RecordingAudio::stop(Voice voice) {
    Sound& sound = sounds_.at(static_cast<std::size_t>(voice));
    // Stopping a sound that is already over must not move its end later.
    sound.endsAt = std::min(sound.endsAt, clock_.now());
    events_.push_back({Event::STOP, clock_.now(), voice, {}});
}

std::vector<std::string> RecordingAudio::playedNames() const {
    std::vector<std::string> names;
    for (const Sound& sound : sounds_) names.push_back(sound.name);
    return names;
}

std::vector<std::string> RecordingAudio::audibleNames() const {
    std::vector<std::string> names;
    for (const Sound& sound : sounds_) {
        if (clock_.now() < sound.endsAt && sound.transform.volume > 0) names.push_back(sound.name);
    }
    return names;
}

std::vector<float> RecordingAudio::played(double from, double to) const {
    const auto frameAt = [](double at) { return std::llround(std::max(0.0, at) * Mixer::RATE / 1000); };
    const long long first = frameAt(from);
    // A `to` before `from` gives an empty stream.
    const long long last = std::max(first, frameAt(to));
    std::vector<float> stream;
    stream.reserve(2 * static_cast<std::size_t>(last - first));
    Mixer mixer(rt::trace);
    long long mixed = 0;
    std::vector<float> block;
    // From the beginning, since a sound that began before `from` rings on into it.
    const auto mixUntil = [&](long long end) {
        // Held to `last`, so events after the asked time mix nothing more.
        for (end = std::min(end, last); mixed < end;) {
            const long long frames = std::min(end - mixed, 4096LL);
            block.resize(2 * static_cast<std::size_t>(frames));
            mixer.mix(block);
            // With `first` at 5000, the block from 0 to 4096 is dropped whole, and the next one
            // loses its first 904 frames.
            const long long skipped = std::clamp(first - mixed, 0LL, frames);
            stream.insert(stream.end(), block.begin() + 2 * skipped, block.end());
            mixed += frames;
        }
    };
    // The mixer hands out voices of its own; this maps each recorded voice to them.
    std::vector<Voice> voices(sounds_.size());
    for (const Event& event : events_) {
        // Everything before the event is mixed first, so that the change is heard from its own
        // frame on.
        mixUntil(frameAt(event.at));
        const auto index = static_cast<std::size_t>(event.voice);
        const Sound& sound = sounds_[index];
        if (event.kind == Event::PLAY) {
            voices[index] =
                mixer.play(sound.decoded, sound.startMilliseconds, sound.repeats, event.transform);
        } else if (event.kind == Event::CHANGE) {
            mixer.setTransform(voices[index], event.transform);
        } else {
            mixer.stop(voices[index]);
        }
    }
    // Sounds may ring on after the last event.
    mixUntil(last);
    return stream;
}

}  // namespace host
