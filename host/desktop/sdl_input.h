#pragma once

#include "host/desktop/window.h"
#include "runtime/input/input.h"

namespace host {

/// Passes on a pointer, key or text event, and ignores any other.
void reportInput(const SDL_Event& event, const Window& window, rt::Input& input);

}  // namespace host
