#pragma once

#include <string>

#include "runtime/text/text_style.h"

namespace rt {

/// A text broken into lines. Its origin is the top left corner of the first line's room.
class TextLayout {
public:
    struct Line {
        /// Positions in `text()`.
        std::size_t start = 0;
        std::size_t end = 0;
        double x = 0;
        double width = 0;
    };

    /// At the style's own size, however much room that takes.
    TextLayout(std::u32string text, const TextStyle& style, double width);
    /// Made smaller, and then cut short, until it fits.
    static TextLayout fitted(const std::u32string& text, TextStyle style, double width, double height);

    const std::u32string& text() const { return text_; }
    const Font& font() const { return font_; }
    /// At least one.
    const std::vector<Line>& lines() const { return lines_; }
    double lineHeight() const { return 1.3 * font_.size; }
    /// From the top of a line.
    double baseline() const { return 1.01 * font_.size; }
    double width() const;
    double height() const { return static_cast<double>(lines_.size()) * lineHeight(); }

    std::size_t lineOf(std::size_t position) const;
    /// Where a position of that line lies.
    double xOf(const Line& line, std::size_t position) const;
    std::size_t positionAt(Point point) const;

private:
    double measure(std::size_t start, std::size_t end) const;
    /// The furthest position up to `end` to which the text from `start` is no wider than `width`.
    std::size_t fittingEnd(std::size_t start, std::size_t end, double width) const;
    void wrapParagraph(std::size_t start, std::size_t end, double width);

    std::u32string text_;
    Font font_;
    std::vector<Line> lines_;
    bool brokeWord_ = false;
};

}  // namespace rt
