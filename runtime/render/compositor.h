#pragma once

#include <unordered_map>

#include "runtime/render/display_list.h"

namespace rt {

/// Draws display lists, making each item's raster once and keeping it for later frames.
class Compositor {
public:
    /// From here on a new raster pushes out those that have gone unused longest, until all fit the budget.
    /// Those that `items` needs stay, whatever they cost.
    void beginFrame(const DisplayList& items, std::size_t budgetBytes);
    /// Only within `area`.
    void draw(Canvas& canvas, const DisplayList& items, const Rect& area);

private:
    struct Raster {
        std::shared_ptr<Canvas> pixels;
        std::size_t bytes = 0;
        std::uint64_t lastUse = 0;
    };

    void drawItems(Canvas& canvas, const DisplayList& items, const Rect& area, Point offset);
    const Canvas& rasterOf(const DisplayItem& item);
    void makeRoom();
    void renderEffect(Canvas& canvas, const Effect& effect, Point offset);

    std::unordered_map<std::uint64_t, Raster> rasters_;
    std::size_t bytes_ = 0;
    std::size_t budget_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace rt
