#include "runtime/render/compositor.h"

#include <algorithm>
#include <cmath>

#include "runtime/platform/host.h"
#include "runtime/render/pixel_filters.h"

namespace rt {
namespace {

std::size_t costOf(const Rect& extent) {
    // What the host keeps for a canvas besides its pixels.
    constexpr std::size_t OVERHEAD = 2 << 10;
    return static_cast<std::size_t>(extent.width * extent.height) * 4 + OVERHEAD;
}

RasterCounts counts;

/// A picture that is drawn one to one is a raster already: a copy would only cost its frame the time.
const Canvas* ownRaster(const DisplayItem& item) {
    if (!item.drawing || item.drawing->elements().size() != 1) return nullptr;
    const auto* picture = std::get_if<Drawing::Picture>(&item.drawing->elements().front().content);
    const auto near = [](double value, double wanted) { return std::abs(value - wanted) < 1e-6; };
    const Matrix& matrix = item.matrix;
    if (!picture || !near(matrix.a, 1) || !near(matrix.b, 0) || !near(matrix.c, 0) || !near(matrix.d, 1) ||
        !near(matrix.tx, 0) || !near(matrix.ty, 0))
        return nullptr;
    const Canvas& pixels = *picture->pixels;
    return pixels.width() == item.extent.width && pixels.height() == item.extent.height ? &pixels : nullptr;
}

/// A rectangle of one colour that stays upright is filled where it shows: a raster of it would cost a canvas
/// and the time to paint it, and then to copy it each frame, for what one fill does.
const Drawing::Figure* plainRectangle(const DisplayItem& item) {
    if (!item.drawing || item.drawing->elements().size() != 1) return nullptr;
    const Drawing::Element& element = item.drawing->elements().front();
    const auto* figure = std::get_if<Drawing::Figure>(&element.content);
    if (!figure || figure->stroke || !figure->fill || !std::holds_alternative<Color>(*figure->fill))
        return nullptr;
    const Matrix placed = item.matrix * element.matrix;
    return placed.b == 0 && placed.c == 0 && figure->path.asRectangle() ? figure : nullptr;
}

bool needsNoRaster(const DisplayItem& item) {
    return ownRaster(item) || plainRectangle(item);
}

}  // namespace

const RasterCounts& rasterCounts() {
    return counts;
}

void Compositor::beginFrame(const DisplayList& shown, const Expected& expected, std::size_t budgetBytes) {
    ++frame_;
    budget_ = budgetBytes;
    for (std::size_t rank = expected.size(); rank-- > 0;) want(expected[rank], expectedStamp(rank));
    want(shown, shownStamp());
}

void Compositor::want(const DisplayList& items, std::uint64_t stamp) {
    for (const auto& item : items) {
        const auto found = rasters_.find(item.key);
        if (found != rasters_.end()) found->second.wanted = std::max(found->second.wanted, stamp);
        // Its items must not make way for it while it is made; once it is, they are only kept while they fit.
        if (item.effect && (found == rasters_.end() || !found->second.finished))
            want(item.effect->items, stamp);
    }
}

bool Compositor::finished(const DisplayList& items) const {
    return std::all_of(items.begin(), items.end(), [&](const DisplayItem& item) {
        const auto found = rasters_.find(item.key);
        return (found != rasters_.end() && found->second.finished) || needsNoRaster(item);
    });
}

void Compositor::draw(Canvas& canvas, const DisplayList& items, const Rect& area) {
    drawItems(canvas, items, area, {});
}

void Compositor::drawItems(Canvas& canvas, const DisplayList& items, const Rect& area, Point offset) {
    for (const auto& item : items) drawItem(canvas, item, area, offset);
}

void Compositor::drawItem(Canvas& canvas, const DisplayItem& item, const Rect& area, Point offset) {
    const Rect part = item.visible.translated(offset).intersected(area);
    if (part.empty()) return;
    const Rect extent = item.extent.translated(offset);
    canvas.save();
    canvas.setTransform(Matrix::translation(extent.x, extent.y));
    if (const auto* rectangle = plainRectangle(item)) {
        // Its raster would hold what lies within the extent and no more.
        canvas.clip(Path::rectangle(part.intersected(extent).translated({-extent.x, -extent.y})));
        canvas.setTransform(Matrix::translation(extent.x, extent.y) * item.matrix *
                            item.drawing->elements().front().matrix);
        Color color = tinted(std::get<Color>(*rectangle->fill), item.tint);
        color.alpha *= item.alpha;
        canvas.fill(rectangle->path, color, rectangle->rule);
    } else {
        const Canvas* own = ownRaster(item);
        const Canvas& raster = own ? *own : rasterOf(item);
        if (part != extent) canvas.clip(Path::rectangle(part.translated({-extent.x, -extent.y})));
        if (item.tint.alpha > 0) {
            canvas.drawTinted(raster, item.alpha, item.tint);
        } else {
            canvas.drawCanvas(raster, item.alpha);
        }
    }
    canvas.restore();
}

const Canvas& Compositor::rasterOf(const DisplayItem& item) {
    const auto found = rasters_.find(item.key);
    Raster& raster = found != rasters_.end() ? found->second : *startRaster(item, shownStamp());
    if (found == rasters_.end()) raster.unforeseen = true;
    raster.wanted = shownStamp();
    if (!raster.finished) {
        ++counts.onDemand;
        counts.onDemandBytes += raster.bytes;
        paintSome(raster, item, {});
    }
    return *raster.pixels;
}

bool Compositor::paintAhead(const Expected& expected, const std::function<bool()>& enough, bool stepAnyway) {
    worked_ = !stepAnyway;
    stepped_ = false;
    for (std::size_t rank = 0; rank < expected.size(); ++rank) {
        for (const auto& item : expected[rank]) {
            if (!paintAhead(item, expectedStamp(rank), enough)) return false;
        }
    }
    return true;
}

bool Compositor::paintAhead(const DisplayItem& item, std::uint64_t stamp,
                            const std::function<bool()>& enough) {
    const auto found = rasters_.find(item.key);
    if ((found != rasters_.end() && found->second.finished) || needsNoRaster(item)) return true;
    if (item.effect) {
        // An effect is put together from the rasters of its items.
        for (const auto& part : item.effect->items) {
            if (!paintAhead(part, stamp, enough)) return false;
        }
        // Some found no room, and would push out the effect itself if they were made now.
        if (!finished(item.effect->items)) return true;
    }
    if (worked_ && enough()) return false;
    const bool isNew = found == rasters_.end();
    // Dropping the pixels of other rasters, and setting aside those of a new one, take a slice apiece.
    if (const std::size_t bytes = costOf(item.extent); isNew && bytes_ + bytes > budget_) {
        if (!makeRoom(bytes, stamp)) return true;
        worked_ = stepped_ = true;
        if (enough()) return false;
    }
    // Where a canvas takes longer to make than a slice lasts, the host makes it on a turn of its own.
    if (isNew && !host().graphics().prepareCanvas(static_cast<int>(item.extent.width),
                                                  static_cast<int>(item.extent.height)))
        return false;
    Raster* raster = isNew ? startRaster(item, stamp) : &found->second;
    if (!raster) return true;
    worked_ = stepped_ = true;
    if (isNew && enough()) return false;
    paintSome(*raster, item, enough);
    if (raster->finished) ++counts.ahead;
    return raster->finished;
}

Compositor::Raster* Compositor::startRaster(const DisplayItem& item, std::uint64_t stamp) {
    const std::size_t bytes = costOf(item.extent);
    if (!makeRoom(bytes, stamp) && stamp != shownStamp()) return nullptr;
    Raster& raster = rasters_[item.key];
    raster = {host().graphics().createCanvas(static_cast<int>(item.extent.width),
                                             static_cast<int>(item.extent.height)),
              bytes, stamp};
    bytes_ += bytes;
    return &raster;
}

void Compositor::paintSome(Raster& raster, const DisplayItem& item, const std::function<bool()>& enough) {
    raster.finished = item.drawing
                          ? item.drawing->paintPart(*raster.pixels, item.matrix, raster.progress, enough)
                          : paintEffect(raster, *item.effect, {item.matrix.tx, item.matrix.ty}, enough);
}

/// Filtering a large raster takes longer than a slice, and so may the drawing of many items: each step
/// checks `enough` after it.
bool Compositor::paintEffect(Raster& raster, const Effect& effect, Point offset,
                             const std::function<bool()>& enough) {
    Canvas& canvas = *raster.pixels;
    const auto stop = [&] { return enough && enough(); };
    if (raster.itemsDrawn < effect.items.size()) {
        // The clips are set anew for each step, which leaves every pixel as one pass would.
        canvas.save();
        canvas.setTransform(Matrix::translation(offset.x, offset.y));
        for (const auto& clip : effect.clips) canvas.clip(clip);
        const Rect whole{0, 0, 1.0 * canvas.width(), 1.0 * canvas.height()};
        do {
            drawItem(canvas, effect.items[raster.itemsDrawn], whole, offset);
        } while (++raster.itemsDrawn < effect.items.size() && !stop());
        canvas.restore();
        if (raster.itemsDrawn < effect.items.size() || stop()) return false;
    }
    if (!raster.tinted) {
        if (effect.brightness != 0) canvas.tint(tintOfBrightness(effect.brightness));
        raster.tinted = true;
        if (effect.brightness != 0 && stop()) return false;
    }
    if (!raster.filtering)
        raster.filtering = std::make_unique<Filtering>(canvas, effect.filters, effect.filterScale);
    if (!raster.filtering->proceed(canvas, enough)) return false;
    raster.filtering.reset();
    return true;
}

bool Compositor::makeRoom(std::size_t extra, std::uint64_t stamp) {
    // Made on the spot, and not wanted by this frame: every stamp that it gives is at least that.
    const auto bygone = [&](const Raster& raster) {
        return raster.unforeseen && raster.wanted < frame_ * RANKS;
    };
    const auto order = [&](const Raster& raster) { return std::pair{!bygone(raster), raster.wanted}; };
    while (bytes_ + extra > budget_ && !rasters_.empty()) {
        const auto oldest =
            std::min_element(rasters_.begin(), rasters_.end(),
                             [&](const auto& a, const auto& b) { return order(a.second) < order(b.second); });
        if (oldest->second.wanted >= stamp) break;
        bytes_ -= oldest->second.bytes;
        rasters_.erase(oldest);
    }
    return bytes_ + extra <= budget_;
}

}  // namespace rt
