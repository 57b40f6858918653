#include "runtime/render/compositor.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/drawing.h"
#include "runtime/platform/host.h"
#include "runtime/render/pixel_filters.h"

namespace rt {
namespace {

std::size_t costOf(const Rect& extent) {
    // What the host keeps for a canvas besides its pixels.
    constexpr std::size_t OVERHEAD = 2 << 10;
    return static_cast<std::size_t>(extent.width * extent.height) * 4 + OVERHEAD;
}

}  // namespace

void Compositor::beginFrame(const DisplayList& items, std::size_t budgetBytes) {
    ++frame_;
    budget_ = budgetBytes;
    for (const auto& item : items) {
        if (const auto found = rasters_.find(item.key); found != rasters_.end())
            found->second.lastUse = frame_;
    }
}

void Compositor::draw(Canvas& canvas, const DisplayList& items, const Rect& area) {
    drawItems(canvas, items, area, {});
}

void Compositor::drawItems(Canvas& canvas, const DisplayList& items, const Rect& area, Point offset) {
    for (const auto& item : items) {
        const Rect part = item.visible.translated(offset).intersected(area);
        if (part.empty()) continue;
        const Canvas& raster = rasterOf(item);
        const Rect extent = item.extent.translated(offset);
        canvas.save();
        canvas.setTransform(Matrix::translation(extent.x, extent.y));
        if (part != extent) canvas.clip(Path::rectangle(part.translated({-extent.x, -extent.y})));
        canvas.drawCanvas(raster, item.alpha);
        canvas.restore();
    }
}

const Canvas& Compositor::rasterOf(const DisplayItem& item) {
    Raster& raster = rasters_[item.key];
    raster.lastUse = frame_;
    if (raster.pixels) return *raster.pixels;

    raster.bytes = costOf(item.extent);
    bytes_ += raster.bytes;
    makeRoom();
    raster.pixels = host().graphics().createCanvas(static_cast<int>(item.extent.width),
                                                   static_cast<int>(item.extent.height));
    if (item.drawing) {
        item.drawing->paint(*raster.pixels, item.matrix);
    } else {
        renderEffect(*raster.pixels, *item.effect, {item.matrix.tx, item.matrix.ty});
    }
    return *raster.pixels;
}

void Compositor::renderEffect(Canvas& canvas, const Effect& effect, Point offset) {
    canvas.save();
    canvas.setTransform(Matrix::translation(offset.x, offset.y));
    for (const auto& clip : effect.clips) canvas.clip(clip);
    drawItems(canvas, effect.items, {0, 0, 1.0 * canvas.width(), 1.0 * canvas.height()}, offset);
    canvas.restore();
    if (effect.brightness != 0)
        canvas.tint({effect.brightness > 0 ? 0xFFFFFFU : 0U, std::abs(effect.brightness)});
    applyFilters(canvas, effect.filters, effect.filterScale);
}

void Compositor::makeRoom() {
    while (bytes_ > budget_) {
        const auto oldest = std::min_element(
            rasters_.begin(), rasters_.end(),
            [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
        if (oldest->second.lastUse == frame_) break;
        bytes_ -= oldest->second.bytes;
        rasters_.erase(oldest);
    }
}

}  // namespace rt
