/*
 * Mixes decoded sounds into interleaved stereo at `RATE`. `play` enters a voice with a fractional
 * position, `setTransform` and `stop` only set targets, and each `mix` lets `addTo` move towards
 * them frame by frame, erasing voices that have ended. Nothing here locks, so callers must keep
 * `mix` from overlapping the other methods.
 */
#include "host/native/mixer.h"

#include <algorithm>
#include <cmath>

namespace host {

rt::Audio::Voice Mixer::play(std::shared_ptr<const rt::Samples> samples, double startMilliseconds,
                             int repeats, rt::SoundTransform transform) {
    return play(decoded(samples), startMilliseconds, repeats, transform);
}

rt::Audio::Voice Mixer::play(std::shared_ptr<const DecodedSound> sound, double startMilliseconds, int repeats,
                             rt::SoundTransform transform) {
    ++lastVoice_;
    // An empty sound gets a number but no entry; `setTransform` and `stop` ignore such numbers.
    if (!sound->samples.empty()) {
        // Starting 500 ms into a sound of 22050 Hz gives 11025. Computed before `sound` is moved
        // away.
        const double position = std::max(0.0, startMilliseconds) * sound->rate / 1000;
        Playing& voice = voices_[lastVoice_] = {std::move(sound), position, repeats};
        voice.aimAt(transform, position > 0 ? RAMP_FRAMES : 0);
    }
    return lastVoice_;
}

void Mixer::setTransform(Voice voice, rt::SoundTransform transform) {
    const auto found = voices_.find(voice);
    if (found != voices_.end() && !found->second.stopping) found->second.aimAt(transform);
}

void Mixer::stop(Voice voice) {
    const auto found = voices_.find(voice);
    // A second stop would restart the ramp and lengthen the fade.
    if (found == voices_.end() || found->second.stopping) return;
    found->second.aimAt({.volume = 0});
    found->second.stopping = true;
}

void Mixer::mix(std::span<float> output) {
    std::ranges::fill(output, 0.0F);
    for (auto voice = voices_.begin(); voice != voices_.end();) {
        voice = voice->second.addTo(output) ? std::next(voice) : voices_.erase(voice);
    }
    for (float& sample : output) sample = std::clamp(sample, -1.0F, 1.0F);
}

void Mixer::Playing::aimAt(rt::SoundTransform transform, int frames) {
    // Pan only lowers the opposite side: volume 0.8 with pan 0.5 gives 0.4 left and 0.8 right.
    targets = {transform.volume * std::clamp(1 - transform.pan, 0.0, 1.0),
               transform.volume * std::clamp(1 + transform.pan, 0.0, 1.0)};
    rampFrames = frames;
    if (frames == 0) gains = targets;
    for (std::size_t side = 0; side < 2; ++side)
        steps[side] = (targets[side] - gains[side]) / std::max(1, frames);
}

bool Mixer::Playing::addTo(std::span<float> output) {
    const std::vector<float>& data = sound->samples;
    const std::size_t count = data.size();
    const double length = static_cast<double>(count);
    const double step = 1.0 * sound->rate / RATE;
    for (std::size_t i = 0; i + 1 < output.size(); i += 2, position += step) {
        if (rampFrames > 0) {
            // The last step lands on the target itself, not on a sum of rounded steps.
            gains = --rampFrames > 0 ? Gains{gains[0] + steps[0], gains[1] + steps[1]} : targets;
        } else if (stopping) {
            return false;
        }
        if (position >= length) {
            if (repeats-- <= 0) return false;
            // Keeps the fraction, so the loop stays in time: 100.5 in a sound of 100 samples
            // becomes 0.5.
            position = std::fmod(position, length);
        }
        const auto index = static_cast<std::size_t>(position);
        // The neighbour to interpolate towards: the first sample if another pass follows, else the
        // last one is held. A quarter of the way from 0.4 to 0.8 gives 0.5.
        const std::size_t next = index + 1 < count ? index + 1 : repeats > 0 ? 0 : index;
        const double here = data[index];
        const double value = here + (data[next] - here) * (position - static_cast<double>(index));
        output[i] += static_cast<float>(value * gains[0]);
        output[i + 1] += static_cast<float>(value * gains[1]);
    }
    return true;
}

}  // namespace host
