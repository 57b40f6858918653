#pragma once

#include <optional>

#include "runtime/display/display_object.h"
#include "runtime/render/tint.h"

namespace rt {

struct Effect;

/// One raster at a whole-pixel position. A frame is a list of these, bottom first.
struct DisplayItem {
    /// Stands for the raster's pixels: items with the same key can share one raster.
    std::uint64_t key = 0;
    /// Where the raster lies, and the part of that which may be drawn.
    Rect extent{};
    Rect visible{};
    double alpha = 1;
    /// Applied as the raster is drawn, so that a change of brightness paints nothing anew.
    Color tint = NO_TINT;

    /// What the raster is made of: a drawing or an effect, and the matrix from either to the raster.
    std::shared_ptr<const Drawing> drawing{};
    std::shared_ptr<const Effect> effect{};
    Matrix matrix{};

    bool looksLike(const DisplayItem& other) const {
        return key == other.key && extent == other.extent && visible == other.visible &&
               alpha == other.alpha && tint == other.tint;
    }
};

using DisplayList = std::vector<DisplayItem>;

/// Items that are put together apart, and then changed as one.
struct Effect {
    DisplayList items;
    std::vector<Path> clips;
    std::vector<Filter> filters;
    /// Pixels to a unit of a filter's blur.
    double filterScale = 1;
    double brightness = 0;
};

/// What shows of `root` within `area`. `matrix` maps the root's own coordinates to pixels. Filters are
/// measured in units of `filterScale` pixels, by default those of `matrix`; art laid out where it would stand
/// on the stage takes the stage's, so that it looks, and is keyed, as it will there.
DisplayList flatten(const DisplayObject& root, const Matrix& matrix, const Rect& area,
                    std::optional<double> filterScale = {});

/// A few rectangles that hold every pixel in which the two frames differ.
std::vector<Rect> damageBetween(const DisplayList& before, const DisplayList& after);

}  // namespace rt
