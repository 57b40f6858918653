#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "runtime/platform/audio.h"

namespace host {

struct DecodedSound {
    int rate = 0;
    /// From -1 to 1.
    std::vector<float> samples;
};

/// Exactly `sound.count` samples, by libmpg123. Throws `rt::Error` when the file cannot be decoded.
DecodedSound decodeSound(const rt::Samples& sound);

/// Decodes each sound once. A sound that cannot be decoded stays silent, and `report` is told why.
class DecodedSounds {
public:
    explicit DecodedSounds(std::function<void(std::string_view)> report) : report_(std::move(report)) {}

    std::shared_ptr<const DecodedSound> of(const std::shared_ptr<const rt::Samples>& sound);

private:
    std::function<void(std::string_view)> report_;
    std::map<std::shared_ptr<const rt::Samples>, std::shared_ptr<const DecodedSound>> decoded_;
};

}  // namespace host
