#include "runtime/render/renderer.h"

#include <algorithm>

#include "runtime/display/stage.h"

namespace rt {
namespace {

/// Room for a screen, the gate over it and the screen that follows.
constexpr std::size_t CACHED_SCREENS = 6;
constexpr std::size_t SMALLEST_CACHE = 16 << 20;

}  // namespace

std::vector<Rect> Renderer::paint(Canvas& screen, const DisplayObject* overlay) {
    const Rect whole{0, 0, 1.0 * screen.width(), 1.0 * screen.height()};
    DisplayList items = flatten(stage(), stage().deviceMatrix(), stage().deviceArea().intersected(whole));
    if (overlay) {
        for (auto& item : flatten(*overlay, overlay->matrix(), whole)) items.push_back(std::move(item));
    }
    auto damage = background_ == stage().color() ? damageBetween(shown_, items) : std::vector{whole};
    background_ = stage().color();
    shown_ = std::move(items);

    const auto screenBytes = static_cast<std::size_t>(whole.width * whole.height) * 4;
    compositor_.beginFrame(shown_, std::max(SMALLEST_CACHE, CACHED_SCREENS * screenBytes));
    for (const Rect& area : damage) {
        screen.setTransform({});
        screen.fill(Path::rectangle(area), Color{background_->rgb}, FillRule::NonZero);
        compositor_.draw(screen, shown_, area);
    }
    return damage;
}

}  // namespace rt
