#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "runtime/geometry/geometry.h"

namespace rt {

struct Color {
    /// 0xRRGGBB
    std::uint32_t rgb = 0;
    double alpha = 1;

    bool operator==(const Color&) const = default;
    int red() const { return static_cast<int>(rgb >> 16 & 0xFF); }
    int green() const { return static_cast<int>(rgb >> 8 & 0xFF); }
    int blue() const { return static_cast<int>(rgb & 0xFF); }
};

/// Linear from `start` to `end`, or radial from the focus `start` to the circle of `radius` about `end`.
/// The end colours go on beyond the ends.
struct Gradient {
    struct Stop {
        double offset = 0;
        Color color;
    };

    static Gradient vertical(double top, double bottom, Color topColor, Color bottomColor) {
        return {.start = {0, top}, .end = {0, bottom}, .stops = {{0, topColor}, {1, bottomColor}}};
    }

    bool radial = false;
    Point start{};
    Point end{};
    double radius = 0;
    /// From the gradient's coordinates to the path's; always invertible.
    Matrix matrix{};
    std::vector<Stop> stops{};
};

using Paint = std::variant<Color, Gradient>;

struct Stroke {
    enum class Cap { Butt, Round, Square };
    /// Mitres are cut off at four times the width.
    enum class Join { Miter, Round, Bevel };

    Color color{};
    double width = 1;
    Cap cap = Cap::Butt;
    Join join = Join::Miter;
    std::vector<double> dashes{};
};

/// The face is Comfortaa; DejaVu Sans supplies what it lacks.
struct Font {
    double size = 12;
    bool bold = false;

    bool operator==(const Font&) const = default;
};

}  // namespace rt
