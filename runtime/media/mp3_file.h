#pragma once

#include "runtime/platform/audio.h"

namespace rt {

/// Reads what the header and the info tag of a mono MP3 file, whose bytes `owner` keeps alive, tell of its
/// samples; decoding them is for the host. Throws `Error` for anything else.
std::shared_ptr<const Samples> readMp3(std::string name, ByteView file, std::shared_ptr<const void> owner);

}  // namespace rt
