#pragma once

#include <cmath>
#include <memory>
#include <string>

#include "runtime/platform/audio.h"

// What the sound player and the music player share.
namespace framework {

inline constexpr int ENDLESS_PLAYS = 1'000'000;

/// A start-up volume that is not a number counts as full volume.
inline double maximumVolume(double configured) {
    return std::isnan(configured) ? 1 : configured;
}

/// Null, and reported, when the asset store has no such sound.
std::shared_ptr<const rt::Samples> findSound(const std::string& className);

}  // namespace framework
