/*
 * Breaks a text into lines, measures them through the host's graphics and converts between text
 * positions and points. The constructor finds the line ends first and then gives each line its
 * width and offset, which `xOf` and `positionAt` rely on. `fitted` builds whole layouts at falling
 * font sizes until one fits, and at the smallest size cuts the text instead.
 */
#include "runtime/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "runtime/data/text.h"
#include "runtime/platform/canvas.h"
#include "runtime/platform/host.h"

namespace rt {
namespace {

constexpr double SMALLEST_SHARE = 0.6;
// From size 20 the tries go 19, 18.05 and so on down to 12, the smallest share, reached at the
// tenth step.
constexpr double SHRINK_STEP = 0.95;
/// More than any box can show; the rest of a text from outside is not even measured.
constexpr std::size_t LONGEST_LABEL = 2000;
constexpr std::u32string_view ELLIPSIS = U"…";

}  // namespace

TextLayout::TextLayout(std::u32string text, const TextStyle& style, double width)
    : text_(std::move(text)), font_(style.font) {
    for (char32_t& character : text_) {
        // Replaced one for one and not removed, so positions still match the caller's text.
        if (character < U' ' && !(style.multiline && character == U'\n')) character = U' ';
    }
    if (style.multiline) {
        // `<=` gives an empty text, or one ending in a line break, a last empty line: "a\n" makes
        // two lines. So there is at least one line, as `positionAt` needs.
        for (std::size_t start = 0; start <= text_.size();) {
            const std::size_t end = std::min(text_.find(U'\n', start), text_.size());
            wrapParagraph(start, end, width);
            start = end + 1;
        }
    } else {
        lines_.push_back({0, text_.size()});
    }
    const double share = style.align == TextAlign::Left ? 0 : style.align == TextAlign::Center ? 0.5 : 1;
    for (Line& line : lines_) {
        line.width = measure(line.start, line.end);
        // A line wider than the room starts at 0 whatever the alignment, so it runs over on the
        // right only.
        line.x = std::max(0.0, width - line.width) * share;
    }
}

TextLayout TextLayout::fitted(const std::u32string& text, TextStyle style, double width, double height) {
    const double smallest = style.font.size * SMALLEST_SHARE;
    while (true) {
        TextLayout layout(text.substr(0, LONGEST_LABEL), style, width);
        const auto room = static_cast<std::size_t>(std::max(1.0, height / layout.lineHeight() + 0.2));
        const bool fits = layout.width() <= width && layout.lines_.size() <= room;
        // A layout that fits but splits a word is still made smaller; only at the smallest size is
        // it taken as it is.
        if (fits && !layout.brokeWord_) return layout;
        if (style.font.size > smallest) {
            style.font.size = std::max(smallest, style.font.size * SHRINK_STEP);
            continue;
        }
        if (fits) return layout;
        // The last line there is room for. If the text has fewer lines and is merely too wide, it
        // is the text's own last line.
        const Line& last = layout.lines_[std::min(room, layout.lines_.size()) - 1];
        const double ellipsis = host().graphics().measureText(toUtf8(ELLIPSIS), style.font);
        // Leaves room for the ellipsis and one unit to spare. If that is less than nothing, the
        // end falls on the line's start and the ellipsis stands there alone.
        const std::size_t end = layout.fittingEnd(last.start, last.end, width - ellipsis - 1);
        return {layout.text_.substr(0, end).append(ELLIPSIS), style, width};
    }
}

double TextLayout::width() const {
    double widest = 0;
    for (const Line& line : lines_) widest = std::max(widest, line.width);
    return widest;
}

std::size_t TextLayout::lineOf(std::size_t position) const {
    // Finds the last line that starts at or before the position. A blank dropped at a wrap
    // therefore belongs to the line before it.
    std::size_t line = 0;
    while (line + 1 < lines_.size() && lines_[line + 1].start <= position) ++line;
    return line;
}

double TextLayout::xOf(const Line& line, std::size_t position) const {
    return line.x + measure(line.start, std::clamp(position, line.start, line.end));
}

std::size_t TextLayout::positionAt(Point point) const {
    // Clamped before the cast, so points above or below the text land in the first or last line.
    const double row = std::clamp(point.y / lineHeight(), 0.0, static_cast<double>(lines_.size() - 1));
    const Line& line = lines_[static_cast<std::size_t>(row)];
    const std::size_t before = fittingEnd(line.start, line.end, point.x - line.x);
    // Picks the closer side of the letter: for one from 10 to 20, a point at 14 goes before it and
    // one at 16 after it.
    const bool nearerNext =
        before < line.end && xOf(line, before + 1) - point.x < point.x - xOf(line, before);
    return nearerNext ? before + 1 : before;
}

double TextLayout::measure(std::size_t start, std::size_t end) const {
    if (start == end) return 0;
    return host().graphics().measureText(toUtf8(std::u32string_view(text_).substr(start, end - start)),
                                         font_);
}

std::size_t TextLayout::fittingEnd(std::size_t start, std::size_t end, double width) const {
    // No letter is narrower than a tenth of the font's size, which bounds the search in a long text.
    const double mostLetters = std::clamp(10 * width / font_.size, 0.0, static_cast<double>(end - start));
    std::size_t low = start;
    std::size_t high = start + static_cast<std::size_t>(mostLetters);
    if (measure(start, high) <= width) return high;
    // Through the halving, the text up to `low` fits and the text up to `high` does not.
    while (high - low > 1) {
        const std::size_t middle = (low + high) / 2;
        (measure(start, middle) <= width ? low : high) = middle;
    }
    return low;
}

void TextLayout::wrapParagraph(std::size_t start, std::size_t end, double width) {
    while (true) {
        // Takes at least one letter, or a box narrower than a letter would keep the loop from
        // advancing. An empty paragraph passes the next test at once and becomes an empty line.
        const std::size_t fitting = std::max(fittingEnd(start, end, width), start + 1);
        if (fitting >= end) return lines_.push_back({start, end});
        // The search includes the character just past the fitting part, so a word that fills the
        // line exactly stays: in "one two three" with 7 fitting, the blank at 7 ends the line and
        // the next starts at 8.
        const std::size_t space = text_.rfind(U' ', fitting);
        // A blank at `start` would make an empty line, and one before it belongs to text already
        // laid out.
        const bool atSpace = space != std::u32string::npos && space > start;
        brokeWord_ = brokeWord_ || !atSpace;
        lines_.push_back({start, atSpace ? space : fitting});
        start = atSpace ? space + 1 : fitting;
    }
}

}  // namespace rt
