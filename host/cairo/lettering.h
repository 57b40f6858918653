#pragma once

#include <string_view>

#include "runtime/geometry/paint.h"
#include "runtime/geometry/path.h"

// Text as outlines from the embedded fonts: unhinted, placed between pixels, and the same on every machine.
namespace host {

rt::Path textOutline(std::string_view text, const rt::Font& font, rt::Point origin);
double textAdvance(std::string_view text, const rt::Font& font);

}  // namespace host
