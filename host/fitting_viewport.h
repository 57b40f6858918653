#pragma once

#include <algorithm>

#include "runtime/display/stage.h"

namespace host {

/// Dialogs are laid out on an unscaled stage. At this density they keep the game's own scale, so they fill a
/// phone's screen and are not lost on a large one.
inline rt::Viewport fittingViewport(int width, int height) {
    return {width, height, std::min(width / rt::Stage::DESIGN_WIDTH, height / rt::Stage::DESIGN_HEIGHT)};
}

}  // namespace host
