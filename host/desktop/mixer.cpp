/*
 * Keeps the playing voices by number and adds them up whenever a buffer is to be filled, dropping
 * those that end. It takes no lock itself, so a caller that mixes on another thread must guard the
 * calls.
 */
#include "host/desktop/mixer.h"

#include <algorithm>
#include <cmath>

namespace host {

rt::Audio::Voice Mixer::play(std::shared_ptr<const rt::Samples> samples, double startMilliseconds,
                             int repeats, rt::SoundTransform transform) {
    return play(decoded(samples), startMilliseconds, repeats, transform);
}

rt::Audio::Voice Mixer::play(std::shared_ptr<const DecodedSound> sound, double startMilliseconds, int repeats,
                             rt::SoundTransform transform) {
    // An empty sound uses up a number but gets no entry, so later calls with that number find
    // nothing to change.
    ++lastVoice_;
    if (!sound->samples.empty()) {
        // At 22050 samples a second, 500 ms is position 11025.
        const double position = std::max(0.0, startMilliseconds) * sound->rate / 1000;
        voices_[lastVoice_] = {std::move(sound), position, repeats, transform};
    }
    return lastVoice_;
}

void Mixer::setTransform(Voice voice, rt::SoundTransform transform) {
    if (const auto found = voices_.find(voice); found != voices_.end()) found->second.transform = transform;
}

void Mixer::mix(std::span<float> output) {
    std::ranges::fill(output, 0.0F);
    for (auto voice = voices_.begin(); voice != voices_.end();) {
        voice = voice->second.addTo(output) ? std::next(voice) : voices_.erase(voice);
    }
    // Clamped after the sum, so that loud voices can still cancel each other out.
    for (float& sample : output) sample = std::clamp(sample, -1.0F, 1.0F);
}

bool Mixer::Playing::addTo(std::span<float> output) {
    const std::vector<float>& data = sound->samples;
    const std::size_t count = data.size();
    const double length = static_cast<double>(count);
    // A sound at 22050 advances by 0.5, which yields two output pairs for one sample. The 1.0
    // forces a division in floating point.
    const double step = 1.0 * sound->rate / RATE;
    // Pan 0 leaves both sides full, and 0.5 halves the left.
    const double left = transform.volume * std::clamp(1 - transform.pan, 0.0, 1.0);
    const double right = transform.volume * std::clamp(1 + transform.pan, 0.0, 1.0);
    for (std::size_t i = 0; i + 1 < output.size(); i += 2, position += step) {
        if (position >= length) {
            if (repeats-- <= 0) return false;
            // Keeps the overshoot, so a loop stays in time: 100.5 in a sound of 100 samples goes
            // on at 0.5.
            position = std::fmod(position, length);
        }
        const auto index = static_cast<std::size_t>(position);
        // The last sample blends into the first if a repeat follows, and otherwise holds its
        // value.
        const std::size_t next = index + 1 < count ? index + 1 : repeats > 0 ? 0 : index;
        const double here = data[index];
        const double value = here + (data[next] - here) * (position - static_cast<double>(index));
        output[i] += static_cast<float>(value * left);
        output[i + 1] += static_cast<float>(value * right);
    }
    return true;
}

}  // namespace host
