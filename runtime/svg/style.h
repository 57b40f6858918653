#pragma once

#include "runtime/svg/blueprint.h"
#include "runtime/svg/document.h"

namespace rt::svg {

/// The properties that an element inherits.
struct Style {
    struct Ink {
        enum class Kind { None, Color, CurrentColor, Gradient };

        Kind kind = Kind::None;
        Color color{};
        std::string gradientId{};
        /// The file that holds the gradient: paint is inherited through `use` into other files.
        const Document* document = nullptr;
        double opacity = 1;

        bool operator==(const Ink&) const = default;
    };

    Ink fill{Ink::Kind::Color};
    Ink stroke{};
    Color currentColor{};
    FillRule rule = FillRule::NonZero;
    double strokeWidth = 1;
    Stroke::Cap cap = Stroke::Cap::Butt;
    Stroke::Join join = Stroke::Join::Miter;
    std::vector<double> dashes{};
    Font font{16};
    TextAlign anchor = TextAlign::Left;

    bool operator==(const Style&) const = default;

    /// This style as the element changes it.
    Style within(const XmlElement& element, const Document& document) const;

    Drawing::Figure figure(Path outline, double opacity) const;
    Drawing::Lettering lettering(const XmlElement& text) const;
    /// Its size is still to be set.
    FieldBlueprint field(const XmlElement& text) const;
};

double opacityOf(const XmlElement& element);

}  // namespace rt::svg
