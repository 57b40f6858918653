#pragma once

#include "runtime/display/shape.h"

namespace engine {

class SkinItem;

/// A rounded, bordered rectangle with a vertical gradient. It takes no pointer.
class RoundRect final : public rt::Shape {
public:
    struct Style {
        /// The skin's params "color_top", "color_bottom", "color_border", "color_bg", "border" and "round".
        static Style of(const SkinItem& skin);

        rt::Color top{0xCCCCCC};
        rt::Color bottom{0x666666};
        rt::Color borderColor{0xFFFFFF};
        /// Only a progress bar draws it, as its track.
        rt::Color background{0x000000};
        double border = 2;
        /// The diameter of the corners.
        double corner = 10;
    };

    RoundRect(double width, double height, const Style& style);

    void setSize(double width, double height);

private:
    const Style style_;
};

}  // namespace engine
