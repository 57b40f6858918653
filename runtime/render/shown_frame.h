#pragma once

#include <memory>

#include "runtime/render/display_list.h"

namespace rt {

/// What the screen showed at one moment, as the rasters that it was painted with, so that a program can keep
/// it in view while it builds what comes next: that costs no painting, since the rasters are there. It shows
/// only where it lies one to one on the screen, as it was shown.
class ShownFrame final : public DisplayObject {
public:
    explicit ShownFrame(DisplayList items) : items_(std::move(items)) {}

    const DisplayList& items() const { return items_; }

private:
    DisplayList items_;
};

/// What the screen shows now; null before the first frame. Its matrix leads to device pixels.
std::shared_ptr<ShownFrame> shownFrame();

}  // namespace rt
