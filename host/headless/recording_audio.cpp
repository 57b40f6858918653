#include "host/headless/recording_audio.h"

#include <algorithm>

#include "runtime/platform/host.h"

namespace host {

RecordingAudio::RecordingAudio(const TaskQueue& clock) : clock_(clock), decoded_(rt::trace) {}

rt::Audio::Voice RecordingAudio::play(std::shared_ptr<const rt::Samples> samples, double startMilliseconds,
                                      int repeats, rt::SoundTransform transform) {
    const double length = samples->milliseconds() * (repeats + 1.0) - startMilliseconds;
    sounds_.push_back({samples->name, startMilliseconds, repeats, transform, clock_.now(),
                       clock_.now() + length, decoded_.of(samples)});
    return static_cast<Voice>(sounds_.size() - 1);
}

void RecordingAudio::setTransform(Voice voice, rt::SoundTransform transform) {
    Sound& sound = sounds_.at(static_cast<std::size_t>(voice));
    if (clock_.now() < sound.endsAt) sound.transform = transform;
}

void RecordingAudio::stop(Voice voice) {
    Sound& sound = sounds_.at(static_cast<std::size_t>(voice));
    sound.endsAt = std::min(sound.endsAt, clock_.now());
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

}  // namespace host
