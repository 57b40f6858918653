#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "runtime/display/movie_clip.h"

namespace api {

/// A new instance of one of the built-in symbols (assets/graphics/api); null when there is no such symbol.
std::shared_ptr<rt::MovieClip> createSkin(std::string_view className);
/// Reads a built-in symbol ahead of its first instance, a step at a time (see `rt::Library::readAhead`).
bool readSkinAhead(std::string_view className, const std::function<bool()>& enough);

}  // namespace api
