#pragma once

#include <memory>
#include <string>

#include "runtime/data/bytes.h"

namespace rt {

/// One channel of samples, as an MP3 file that each host decodes in its own way.
struct Samples {
    std::string name;
    int rate = 0;
    /// Once decoded, without the encoder's delay and padding.
    std::size_t count = 0;
    /// The encoder's padding that a decoder which ignores the file's info tag leaves after the samples.
    std::size_t padding = 0;
    /// Not aligned; lives as long as this object does.
    ByteView file;
    /// Whatever holds `file`; null for embedded sounds.
    std::shared_ptr<const void> owner;

    double milliseconds() const { return 1000.0 * static_cast<double>(count) / rate; }
};

struct SoundTransform {
    double volume = 1;
    /// From -1 (left) to 1 (right).
    double pan = 0;

    bool operator==(const SoundTransform&) const = default;
};

/// Only makes the noise: positions and completion come from the clock, so they work in silence too.
class Audio {
public:
    using Voice = int;

    virtual ~Audio() = default;

    /// Plays from `startMilliseconds` to the end, then `repeats` more times from the beginning, without a
    /// gap. A voice that has ended, or that could not start, ignores the other two calls.
    virtual Voice play(std::shared_ptr<const Samples> samples, double startMilliseconds, int repeats,
                       SoundTransform transform) = 0;
    virtual void setTransform(Voice voice, SoundTransform transform) = 0;
    virtual void stop(Voice voice) = 0;
};

}  // namespace rt
