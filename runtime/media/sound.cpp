/*
 * Starts a sound on the host's audio and follows it by the program's clock instead of asking the
 * device. One timer, set for the end of the last repeat, stands for the whole playing: while it is
 * active the position moves and destruction stops the voice; afterwards the position stays at the
 * sound's length.
 */
#include "runtime/media/sound.h"

#include <algorithm>
#include <cmath>

#include "runtime/platform/host.h"

namespace rt {
namespace {

double within(double value, double low, double high, double fallback) {
    // `std::clamp` would let NaN through.
    return std::isnan(value) ? fallback : std::clamp(value, low, high);
}

SoundTransform playable(SoundTransform transform) {
    return {within(transform.volume, 0, 1, 0), within(transform.pan, -1, 1, 0)};
}

}  // namespace

SoundChannel::SoundChannel(std::shared_ptr<const Samples> sound, double startMilliseconds, int plays,
                           SoundTransform transform, Callback onComplete)
    : length_(sound->milliseconds()), transform_(transform) {
    const double start = within(startMilliseconds, 0, length_, 0);
    plays = std::max(1, plays);
    origin_ = now() - start;
    voice_ = host().audio().play(std::move(sound), start, plays - 1, playable(transform));
    // With a length of 2000, a start of 500 and 3 plays this waits 5500; after 1700 of them the
    // position is 2200 modulo 2000, so 200.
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
    // Kept as given, so `transform()` may return values outside the range that the device gets.
    transform_ = transform;
    host().audio().setTransform(voice_, playable(transform));
}

}  // namespace rt
