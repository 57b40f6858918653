#include "runtime/render/compositor.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/drawing.h"
#include "runtime/platform/host.h"
#include "runtime/render/pixel_filters.h"

namespace rt {
namespace {

std::size_t costOf(const Canvas& raster) {
    // The overhead bounds the number of tiny rasters too.
    constexpr std::size_t OVERHEAD = 16 * 1024;
    return static_cast<std::size_t>(raster.width()) * static_cast<std::size_t>(raster.height()) * 4 +
           OVERHEAD;
}

}  // namespace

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

    raster.pixels = host().graphics().createCanvas(static_cast<int>(item.extent.width),
                                                   static_cast<int>(item.extent.height));
    bytes_ += costOf(*raster.pixels);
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

void Compositor::trim(const DisplayList& shown, std::size_t budgetBytes) {
    for (const auto& item : shown) {
        if (const auto found = rasters_.find(item.key); found != rasters_.end())
            found->second.lastUse = frame_;
    }
    while (bytes_ > budgetBytes) {
        const auto oldest = std::min_element(
            rasters_.begin(), rasters_.end(),
            [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
        if (oldest->second.lastUse == frame_) break;
        bytes_ -= costOf(*oldest->second.pixels);
        rasters_.erase(oldest);
    }
    ++frame_;
}

}  // namespace rt
