#pragma once

#include <functional>
#include <unordered_map>

#include "runtime/display/drawing.h"
#include "runtime/render/display_list.h"
#include "runtime/render/pixel_filters.h"

namespace rt {

/// Draws display lists, making each item's raster once and keeping it for later frames.
class Compositor {
public:
    /// What is expected, the most needed first.
    using Expected = std::vector<DisplayList>;

    /// From here on a new raster pushes out those that have gone unused longest, until all fit the budget.
    /// Those that `shown` needs stay, whatever they cost; those that only `expected` needs stay while they
    /// fit, and push out those that are needed less. Of those that neither wants, one that was made on the
    /// spot, unforeseen, goes first: most are a look that something in motion shows for a frame.
    void beginFrame(const DisplayList& shown, const Expected& expected, std::size_t budgetBytes);
    /// Only within `area`.
    void draw(Canvas& canvas, const DisplayList& items, const Rect& area);
    /// Makes the rasters that `expected` lacks, or finishes them, a part at a time, until `enough` holds; but
    /// only while they fit the budget. False while some are left that would fit. With `stepAnyway` one part
    /// is painted even if `enough` holds from the start, so that a run of slow frames cannot starve them.
    bool paintAhead(const Expected& expected, const std::function<bool()>& enough, bool stepAnyway);
    /// Whether the last `paintAhead` painted a part, or made room for one.
    bool stepped() const { return stepped_; }
    /// Whether every raster that `items` need is finished.
    bool finished(const DisplayList& items) const;

private:
    struct Raster {
        std::shared_ptr<Canvas> pixels;
        std::size_t bytes = 0;
        /// The last frame's stamp under which it was wanted (see `shownStamp`).
        std::uint64_t wanted = 0;
        /// Of a drawing.
        Drawing::Progress progress{};
        /// Of an effect: its items are drawn, then it is tinted, then filtered.
        std::size_t itemsDrawn = 0;
        bool tinted = false;
        std::unique_ptr<Filtering> filtering{};
        bool finished = false;
        /// Made by a frame that had to show it.
        bool unforeseen = false;
    };

    /// A raster that this frame shows outranks those that it expects, in their order, and all outrank the
    /// rest.
    std::uint64_t shownStamp() const { return frame_ * RANKS + RANKS - 1; }
    std::uint64_t expectedStamp(std::size_t rank) const {
        return frame_ * RANKS + RANKS - 2 - std::min<std::size_t>(rank, RANKS - 2);
    }
    void want(const DisplayList& items, std::uint64_t stamp);

    void drawItems(Canvas& canvas, const DisplayList& items, const Rect& area, Point offset);
    void drawItem(Canvas& canvas, const DisplayItem& item, const Rect& area, Point offset);
    const Canvas& rasterOf(const DisplayItem& item);
    bool paintAhead(const DisplayItem& item, std::uint64_t stamp, const std::function<bool()>& enough);
    /// Nothing when the raster is merely expected and finds no room.
    Raster* startRaster(const DisplayItem& item, std::uint64_t stamp);
    /// An empty `enough` paints it all in one go.
    void paintSome(Raster& raster, const DisplayItem& item, const std::function<bool()>& enough);
    bool paintEffect(Raster& raster, const Effect& effect, Point offset, const std::function<bool()>& enough);
    /// Pushes out rasters wanted less than `stamp` until `extra` bytes more would fit. False if they would
    /// not.
    bool makeRoom(std::size_t extra, std::uint64_t stamp);

    static constexpr std::uint64_t RANKS = 1 << 16;

    std::unordered_map<std::uint64_t, Raster> rasters_;
    std::size_t bytes_ = 0;
    std::size_t budget_ = 0;
    std::uint64_t frame_ = 0;
    bool worked_ = false;
    bool stepped_ = false;
};

/// What the compositors have painted so far.
struct RasterCounts {
    /// Made, or finished, by the frame that had to show them, and what they hold.
    std::size_t onDemand = 0;
    std::size_t onDemandBytes = 0;
    /// Finished ahead of need.
    std::size_t ahead = 0;
};
const RasterCounts& rasterCounts();

}  // namespace rt
