#pragma once

#include <optional>

#include "runtime/geometry/paint.h"

namespace rt {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    Font font{};
    Color color{};
    TextAlign align = TextAlign::Left;
    /// Several lines, wrapped at the box's width.
    bool multiline = false;
    /// Centres several lines vertically; a single line always is.
    bool middle = false;
    /// Text that does not fit is made smaller and then cut with an ellipsis, instead of scrolling. Input
    /// fields always scroll.
    bool shrinkToFit = true;
    Color outlineColor{};
    double outlineWidth = 0;
    std::optional<Color> background{};

    bool operator==(const TextStyle&) const = default;
};

}  // namespace rt
