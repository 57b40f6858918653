#pragma once

#include <unordered_map>

#include "runtime/render/display_list.h"

namespace rt {

/// Draws display lists, making each item's raster once and keeping it for later frames.
class Compositor {
public:
    /// Only within `area`.
    void draw(Canvas& canvas, const DisplayList& items, const Rect& area);
    /// Drops the rasters that have gone unused longest until the rest fit; those that `shown` needs stay.
    void trim(const DisplayList& shown, std::size_t budgetBytes);

private:
    struct Raster {
        std::shared_ptr<Canvas> pixels;
        std::uint64_t lastUse = 0;
    };

    void drawItems(Canvas& canvas, const DisplayList& items, const Rect& area, Point offset);
    const Canvas& rasterOf(const DisplayItem& item);
    void renderEffect(Canvas& canvas, const Effect& effect, Point offset);

    std::unordered_map<std::uint64_t, Raster> rasters_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace rt
