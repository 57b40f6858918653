#pragma once

#include <map>

#include "host/native/sound_decoder.h"
#include "runtime/platform/host.h"

namespace host {

/// Sums the playing voices into one stereo stream.
class Mixer final : public rt::Audio {
public:
    static constexpr int RATE = 44100;

    Voice play(std::shared_ptr<const rt::Samples> samples, double startMilliseconds, int repeats,
               rt::SoundTransform transform) override;
    Voice play(std::shared_ptr<const DecodedSound> sound, double startMilliseconds, int repeats,
               rt::SoundTransform transform);
    /// Only on the program's thread; decoding the first time takes a while.
    std::shared_ptr<const DecodedSound> decoded(const std::shared_ptr<const rt::Samples>& samples) {
        return decoded_.of(samples);
    }
    void setTransform(Voice voice, rt::SoundTransform transform) override;
    void stop(Voice voice) override { voices_.erase(voice); }

    /// Fills `output` with the next pairs of left and right samples.
    void mix(std::span<float> output);

private:
    struct Playing {
        /// False once it has ended.
        bool addTo(std::span<float> output);

        std::shared_ptr<const DecodedSound> sound;
        /// In samples.
        double position = 0;
        int repeats = 0;
        rt::SoundTransform transform;
    };

    DecodedSounds decoded_{rt::trace};
    std::map<Voice, Playing> voices_;
    Voice lastVoice_ = 0;
};

}  // namespace host
