#pragma once

#include <vector>

#include "host/headless/task_queue.h"
#include "host/native/sound_decoder.h"

namespace host {

class RecordingAudio final : public rt::Audio {
public:
    struct Sound {
        std::string name;
        double startMilliseconds = 0;
        int repeats = 0;
        /// The latest one.
        rt::SoundTransform transform;
        /// On the virtual clock; stopping a sound moves its end.
        double beginsAt = 0;
        double endsAt = 0;
        /// What a speaker would have played.
        std::shared_ptr<const DecodedSound> decoded;
    };

    explicit RecordingAudio(const TaskQueue& clock);

    Voice play(std::shared_ptr<const rt::Samples> samples, double startMilliseconds, int repeats,
               rt::SoundTransform transform) override;
    void setTransform(Voice voice, rt::SoundTransform transform) override;
    void stop(Voice voice) override;

    /// Every sound that was ever started, in order.
    const std::vector<Sound>& sounds() const { return sounds_; }
    std::vector<std::string> playedNames() const;
    /// The sounds that are playing now at a volume above 0.
    std::vector<std::string> audibleNames() const;
    /// The stereo stream that a speaker would have played between those times on the clock, through the
    /// desktop's mixer, as pairs of left and right samples.
    std::vector<float> played(double from, double to) const;

private:
    /// A call that changed what is heard.
    struct Event {
        enum Kind { PLAY, CHANGE, STOP } kind;
        double at;
        Voice voice;
        rt::SoundTransform transform;
    };

    const TaskQueue& clock_;
    DecodedSounds decoded_;
    std::vector<Sound> sounds_;
    /// In the order of the calls, and so of the clock.
    std::vector<Event> events_;
};

}  // namespace host
