#pragma once

#include <memory>

#include "runtime/platform/canvas.h"

namespace rt {

/// A copy of what the screen shows now, in device pixels, made from the rasters that it was painted with:
/// what a program can keep in view while it builds what comes next. Null before the first frame.
std::shared_ptr<Canvas> shownFrame();

}  // namespace rt
