#pragma once

#include <array>
#include <variant>

#include "runtime/geometry/paint.h"

namespace rt {

struct ColorMatrixFilter {
    /// Rows for red, green, blue and alpha: four factors each, then an offset of 0 to 255.
    std::array<double, 20> matrix;

    bool operator==(const ColorMatrixFilter&) const = default;
    /// Each from -100 to 100; 0 changes nothing. Brightness is added to every channel.
    static ColorMatrixFilter brightness(double amount);
    static ColorMatrixFilter contrast(double amount);
    static ColorMatrixFilter saturation(double amount);
};

/// A blurred silhouette behind the object.
struct GlowFilter {
    Color color{};
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
    /// Passes of the blur.
    int quality = 1;

    bool operator==(const GlowFilter&) const = default;
};

using Filter = std::variant<ColorMatrixFilter, GlowFilter>;

}  // namespace rt
