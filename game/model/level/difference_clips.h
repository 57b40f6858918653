#pragma once

#include "runtime/display/movie_clip.h"

// A picture holds the clips "d1" to "d10". Each frame of one is a variant, and its child "hint" is its click
// zone.
namespace game {

inline constexpr int DIFFERENCE_CLIPS = 10;

/// A missing clip is reported against `asset`, and gives null.
std::shared_ptr<rt::MovieClip> findDifference(const rt::Sprite& picture, int number,
                                              const std::string& asset);

int randomVariant(const rt::MovieClip& clip);
/// Keeps the click zone hidden, which may be another one on that frame.
void showVariant(rt::MovieClip& clip, int frame);
/// The clip itself when it has no zone.
const rt::DisplayObject& clickZone(const rt::MovieClip& clip);

}  // namespace game
