/*
 * Draws a panel as two stacked fills: the full outline in the border's colour, then a smaller
 * gradient shape over it, so that the border is the rim left showing. The style is fixed at
 * construction, and each change of size draws both fills again from it.
 */
#include "engine/gui/round_rect.h"

#include <algorithm>

#include "engine/skins/skin_item.h"
#include "runtime/data/value.h"

namespace engine {

RoundRect::Style RoundRect::Style::of(const SkinItem& skin) {
    const auto color = [&skin](std::string_view name, rt::Color fallback) {
        const int number = rt::Value(skin.numberParam(name, fallback.rgb)).toInt();
        // Only the low 24 bits count, so a param of -1 gives 0xFFFFFF.
        return rt::Color{static_cast<std::uint32_t>(number) & 0xFFFFFF};
    };
    const Style defaults;
    return {.top = color("color_top", defaults.top),
            .bottom = color("color_bottom", defaults.bottom),
            .borderColor = color("color_border", defaults.borderColor),
            .background = color("color_bg", defaults.background),
            .border = skin.numberParam("border", defaults.border),
            .corner = skin.numberParam("round", defaults.corner)};
}

RoundRect::RoundRect(double width, double height, const Style& style) : style_(style) {
    setPointerEnabled(false);
    setSize(width, height);
}

void RoundRect::setSize(double width, double height) {
    clear();
    const rt::Rect outer{0, 0, width, height};
    const double radius = style_.corner / 2;
    if (style_.border > 0) fill(rt::Path::roundedRectangle(outer, radius, radius), style_.borderColor);

    const rt::Rect inner = outer.inflated(-style_.border);
    // With the default style the outer radius is 5 and the inner one 5 - 2 = 3, which keeps the
    // rim even round the corners. A border wider than the radius gives square inner corners, not a
    // negative radius.
    const double innerRadius = std::max(0.0, radius - style_.border);
    fill(rt::Path::roundedRectangle(inner, innerRadius, innerRadius),
         rt::Gradient::vertical(inner.y, inner.bottom(), style_.top, style_.bottom));
}

}  // namespace engine
