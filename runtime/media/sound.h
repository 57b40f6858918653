#pragma once

#include "runtime/motion/schedule.h"
#include "runtime/platform/audio.h"

namespace rt {

/// One playing of a sound. It falls silent when it is destroyed before its end.
class SoundChannel {
public:
    /// Plays `plays` times in all (0 counts as 1). `onComplete` may destroy the channel.
    SoundChannel(std::shared_ptr<const Samples> sound, double startMilliseconds, int plays,
                 SoundTransform transform, Callback onComplete = {});
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;
    ~SoundChannel();

    /// Milliseconds into the present repeat.
    double position() const;
    const SoundTransform& transform() const { return transform_; }
    void setTransform(SoundTransform transform);

private:
    double length_;
    /// When the sound would have begun, had it been played from its beginning.
    double origin_;
    SoundTransform transform_;
    Audio::Voice voice_;
    Subscription completion_;
};

}  // namespace rt
