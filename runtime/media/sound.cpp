#include "runtime/media/sound.h"

#include <algorithm>
#include <cmath>

#include "runtime/data/error.h"
#include "runtime/platform/host.h"

namespace rt {
namespace {

std::uint32_t littleEndian(ByteView bytes, std::size_t offset, std::size_t length) {
    std::uint32_t value = 0;
    for (std::size_t i = length; i-- > 0;) value = value << 8 | bytes[offset + i];
    return value;
}

double within(double value, double low, double high, double fallback) {
    return std::isnan(value) ? fallback : std::clamp(value, low, high);
}

SoundTransform playable(SoundTransform transform) {
    return {within(transform.volume, 0, 1, 0), within(transform.pan, -1, 1, 0)};
}

}  // namespace

std::shared_ptr<const Samples> readWav(std::string name, ByteView file, std::shared_ptr<const void> owner) {
    const auto text = asText(file);
    if (!text.starts_with("RIFF") || text.size() < 12 || text.substr(8, 4) != "WAVE") {
        throw Error(name + " is not a WAV file");
    }
    std::uint32_t rate = 0;
    for (std::size_t at = 12; at + 8 <= file.size();) {
        const auto kind = text.substr(at, 4);
        const std::size_t size = littleEndian(file, at + 4, 4);
        if (size > file.size() - at - 8) break;
        const ByteView chunk = file.subspan(at + 8, size);
        if (kind == "fmt " && size >= 16) {
            const bool monoPcm16 = littleEndian(chunk, 0, 2) == 1 && littleEndian(chunk, 2, 2) == 1 &&
                                   littleEndian(chunk, 14, 2) == 16;
            rate = monoPcm16 ? littleEndian(chunk, 4, 4) : 0;
        } else if (kind == "data" && size >= 2 && rate >= 8000 && rate <= 96000) {
            return std::make_shared<Samples>(Samples{std::move(name), static_cast<int>(rate),
                                                     chunk.first(size / 2 * 2), std::move(owner)});
        }
        at += 8 + size + size % 2;
    }
    throw Error(name + " holds no mono 16-bit sound");
}

SoundChannel::SoundChannel(std::shared_ptr<const Samples> sound, double startMilliseconds, int plays,
                           SoundTransform transform, Callback onComplete)
    : length_(sound->milliseconds()), transform_(transform) {
    const double start = within(startMilliseconds, 0, length_, 0);
    plays = std::max(1, plays);
    origin_ = now() - start;
    voice_ = host().audio().play(std::move(sound), start, plays - 1, playable(transform));
    completion_ = setTimeout(plays * length_ - start, [onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

SoundChannel::~SoundChannel() {
    // The device lags the clock: stopping a sound that has "ended" would cut its tail.
    if (completion_.active() && hasHost()) host().audio().stop(voice_);
}

double SoundChannel::position() const {
    return completion_.active() ? std::fmod(now() - origin_, length_) : length_;
}

void SoundChannel::setTransform(SoundTransform transform) {
    if (transform == transform_) return;
    transform_ = transform;
    host().audio().setTransform(voice_, playable(transform));
}

}  // namespace rt
