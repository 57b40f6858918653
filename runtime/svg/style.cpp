/*
 * Carries the inherited properties down the element tree and turns them into figures, lettering
 * and text fields. `within` copies the parent's style and overlays what the element sets, and the
 * other methods resolve the result into colors, gradients and strokes. An element's `opacity` is
 * not inherited, so it stays out of `Style`: `opacityOf` reads it, and callers pass it on or apply
 * it themselves.
 */
#include "runtime/svg/style.h"

#include <algorithm>
#include <numeric>

#include "runtime/data/error.h"
#include "runtime/data/text.h"
#include "runtime/platform/host.h"
#include "runtime/svg/syntax.h"

namespace rt::svg {
namespace {

using Kind = Style::Ink::Kind;

/// The word's place in the list, as a T.
template <class T>
T oneOf(const std::string& word, std::initializer_list<std::string_view> words) {
    // The index is cast to T, so a list must name its words in the order of T's values: "evenodd"
    // gives 1.
    const auto* found = std::find(words.begin(), words.end(), word);
    if (found == words.end()) throw Error("\"" + word + "\" is outside the SVG subset");
    return static_cast<T>(found - words.begin());
}

double readOpacity(const std::string& text) {
    return std::clamp(readFraction(text), 0.0, 1.0);
}

// Replaces the whole ink, so no gradient id or document of the old one lingers to make equal
// styles compare unequal. Only the opacity is kept, because it is a property of its own and may
// have been inherited.
void setInk(Style::Ink& ink, const std::string& text, const Document& document) {
    if (text == "none") {
        ink = {.kind = Kind::None, .opacity = ink.opacity};
    } else if (text == "currentColor") {
        ink = {.kind = Kind::CurrentColor, .opacity = ink.opacity};
    } else if (text.starts_with("url")) {
        ink = {Kind::Gradient, {}, readReference(text), &document, ink.opacity};
    } else {
        ink = {.kind = Kind::Color, .color = readColor(text), .opacity = ink.opacity};
    }
}

std::vector<double> readDashes(const std::string& text) {
    auto dashes = text == "none" ? std::vector<double>{} : readNumbers(text);
    const bool negative = std::any_of(dashes.begin(), dashes.end(), [](double dash) { return dash < 0; });
    // Guards against a pattern such as `0 0`, which would never advance along the line. An empty
    // list passes and means a solid line.
    if (negative || (!dashes.empty() && std::accumulate(dashes.begin(), dashes.end(), 0.0) < 0.1)) {
        throw Error("dashes must have a length");
    }
    return dashes;
}

Color flatColor(const Style& style, const Style::Ink& ink, double opacity) {
    if (ink.kind == Kind::Gradient) throw Error("only the fills of shapes may be gradients");
    // `currentColor` is resolved here and not when it is read, so a child that inherits the fill
    // but sets its own `color` is painted in that color.
    return {(ink.kind == Kind::CurrentColor ? style.currentColor : ink.color).rgb,
            ink.kind == Kind::None ? 0 : ink.opacity * opacity};
}

std::optional<Stroke> strokeOf(const Style& style, double opacity) {
    // Comes before `flatColor`, so a gradient stroke without width is no error.
    if (style.stroke.kind == Kind::None || style.strokeWidth <= 0) return std::nullopt;
    return Stroke{flatColor(style, style.stroke, opacity), style.strokeWidth, style.cap, style.join,
                  style.dashes};
}

}  // namespace

Style Style::within(const XmlElement& element, const Document& document) const {
    Style style = *this;
    std::string value;
    // Leaves the text in `value` for the statement that follows, so each `has` must come directly
    // before its use. An absent property keeps the inherited value.
    const auto has = [&](std::string_view name) { return !(value = property(element, name)).empty(); };
    if (has("fill")) setInk(style.fill, value, document);
    if (has("fill-opacity")) style.fill.opacity = readOpacity(value);
    if (has("fill-rule")) style.rule = oneOf<FillRule>(value, {"nonzero", "evenodd"});
    if (has("stroke")) setInk(style.stroke, value, document);
    if (has("stroke-opacity")) style.stroke.opacity = readOpacity(value);
    if (has("stroke-width")) style.strokeWidth = readNumber(value);
    if (has("stroke-linecap")) style.cap = oneOf<Stroke::Cap>(value, {"butt", "round", "square"});
    if (has("stroke-linejoin")) style.join = oneOf<Stroke::Join>(value, {"miter", "round", "bevel"});
    if (has("stroke-dasharray")) style.dashes = readDashes(value);
    if (has("color")) style.currentColor = readColor(value);
    if (has("font-size")) style.font.size = std::clamp(readNumber(value), 1.0, 1000.0);
    // The first two words are the normal weights and the last two the bold ones: "700" has index
    // 3.
    if (has("font-weight")) style.font.bold = oneOf<int>(value, {"normal", "400", "bold", "700"}) >= 2;
    if (has("text-anchor")) style.anchor = oneOf<TextAlign>(value, {"start", "middle", "end"});
    return style;
}

Drawing::Figure Style::figure(Path outline, double opacity) const {
    Drawing::Figure figure{std::move(outline), std::nullopt, rule, strokeOf(*this, opacity)};
    if (fill.kind == Kind::Gradient) {
        // The bounds come from `figure.path`, because `outline` has been moved from by now.
        figure.fill = fill.document->gradient(fill.gradientId, figure.path.bounds(), fill.opacity * opacity);
    } else if (fill.kind != Kind::None) {
        figure.fill = flatColor(*this, fill, opacity);
    }
    return figure;
}

Drawing::Lettering Style::lettering(const XmlElement& text) const {
    // The anchor counts halves of the width: for text 80 wide, "middle" is 1 and shifts it left by
    // 40, "end" is 2 and shifts it by 80.
    const double shift = host().graphics().measureText(text.text(), font) * static_cast<int>(anchor) / 2;
    return {text.text(),
            font,
            {numberOf(text, "x") - shift, numberOf(text, "y")},
            flatColor(*this, fill, 1),
            strokeOf(*this, 1)};
}

FieldBlueprint Style::field(const XmlElement& text) const {
    FieldBlueprint field;
    field.text = text.text();
    field.style = {.font = font, .color = flatColor(*this, fill, 1), .align = anchor};
    // A field takes just the color and width of the stroke; caps, joins and dashes have no place
    // in it.
    if (const auto outline = strokeOf(*this, 1)) {
        field.style.outlineColor = outline->color;
        field.style.outlineWidth = outline->width;
    }
    for (const auto& word : split(text.attribute("data-field"), " ")) {
        // Called for its check alone: an unknown word throws. The empty word is listed so that an
        // empty piece passes.
        oneOf<int>(word, {"", "wrap", "middle", "input"});
        field.input |= word == "input";
        field.style.middle |= word == "middle";
        // "middle" implies several lines, even without "wrap".
        field.style.multiline |= word == "wrap" || word == "middle";
    }
    return field;
}

double opacityOf(const XmlElement& element) {
    const auto text = property(element, "opacity");
    return text.empty() ? 1 : readOpacity(text);
}

}  // namespace rt::svg
