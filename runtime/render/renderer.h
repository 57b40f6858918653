#pragma once

#include "runtime/render/compositor.h"

namespace rt {

/// Keeps a screen in step with the stage by repainting only where two frames differ.
class Renderer {
public:
    /// `overlay`, if any, lies above the stage, and its matrix leads to device pixels.
    std::vector<Rect> paint(Canvas& screen, const DisplayObject* overlay);
    void forgetScreen() { background_.reset(); }

private:
    Compositor compositor_;
    DisplayList shown_;
    /// Nothing while the screen's content is unknown.
    std::optional<Color> background_;
};

}  // namespace rt
