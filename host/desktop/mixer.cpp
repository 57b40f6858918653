#include "host/desktop/mixer.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

double sampleAt(rt::ByteView data, std::size_t index) {
    return static_cast<std::int16_t>(data[index * 2] | data[index * 2 + 1] << 8) / 32768.0;
}

}  // namespace

rt::Audio::Voice Mixer::play(std::shared_ptr<const rt::Samples> samples, double startMilliseconds,
                             int repeats, rt::SoundTransform transform) {
    ++lastVoice_;
    if (samples->data.size() >= 2) {
        const double position = std::max(0.0, startMilliseconds) * samples->rate / 1000;
        voices_[lastVoice_] = {std::move(samples), position, repeats, transform};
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
    for (float& sample : output) sample = std::clamp(sample, -1.0F, 1.0F);
}

bool Mixer::Playing::addTo(std::span<float> output) {
    const rt::ByteView data = samples->data;
    const std::size_t count = data.size() / 2;
    const double length = static_cast<double>(count);
    const double step = 1.0 * samples->rate / RATE;
    const double left = transform.volume * std::clamp(1 - transform.pan, 0.0, 1.0);
    const double right = transform.volume * std::clamp(1 + transform.pan, 0.0, 1.0);
    for (std::size_t i = 0; i + 1 < output.size(); i += 2, position += step) {
        if (position >= length) {
            if (repeats-- <= 0) return false;
            position = std::fmod(position, length);
        }
        const auto index = static_cast<std::size_t>(position);
        const std::size_t next = index + 1 < count ? index + 1 : repeats > 0 ? 0 : index;
        const double here = sampleAt(data, index);
        const double value = here + (sampleAt(data, next) - here) * (position - static_cast<double>(index));
        output[i] += static_cast<float>(value * left);
        output[i + 1] += static_cast<float>(value * right);
    }
    return true;
}

}  // namespace host
