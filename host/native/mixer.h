#pragma once

#include <array>
#include <map>

#include "host/native/sound_decoder.h"

namespace host {

/// Sums the playing voices into one stereo stream.
///
/// A gain never jumps: each change of volume or pan moves it there over a short ramp, and so does a stop,
/// and a start part-way through a sound. A jump would be heard as a click, up to 20 kHz. A sound that
/// starts at its beginning brings its own attack.
class Mixer final : public rt::Audio {
public:
    static constexpr int RATE = 44100;
    /// 10 ms: short enough to follow a fade's every tick, long enough to be heard as no click.
    static constexpr int RAMP_FRAMES = RATE / 100;

    /// `report` is told of sounds that cannot be decoded.
    explicit Mixer(std::function<void(std::string_view)> report) : decoded_(std::move(report)) {}

    Voice play(std::shared_ptr<const rt::Samples> samples, double startMilliseconds, int repeats,
               rt::SoundTransform transform) override;
    Voice play(std::shared_ptr<const DecodedSound> sound, double startMilliseconds, int repeats,
               rt::SoundTransform transform);
    /// Only on the program's thread; decoding the first time takes a while.
    std::shared_ptr<const DecodedSound> decoded(const std::shared_ptr<const rt::Samples>& samples) {
        return decoded_.of(samples);
    }
    void setTransform(Voice voice, rt::SoundTransform transform) override;
    /// The voice fades out over the ramp, then ends.
    void stop(Voice voice) override;

    /// Fills `output` with the next pairs of left and right samples.
    void mix(std::span<float> output);

private:
    using Gains = std::array<double, 2>;

    struct Playing {
        /// Starts the ramp from the present gains to those of `transform`; over no frames, it jumps.
        void aimAt(rt::SoundTransform transform, int frames = RAMP_FRAMES);
        /// False once it has ended.
        bool addTo(std::span<float> output);

        std::shared_ptr<const DecodedSound> sound;
        /// In samples.
        double position = 0;
        int repeats = 0;
        /// Left and right, where the ramp has brought them.
        Gains gains{};
        Gains targets{};
        Gains steps{};
        int rampFrames = 0;
        bool stopping = false;
    };

    DecodedSounds decoded_;
    std::map<Voice, Playing> voices_;
    Voice lastVoice_ = 0;
};

}  // namespace host
