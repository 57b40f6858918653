#pragma once

#include <algorithm>
#include <string>

namespace rt {

/// A text with a caret and a selection. Positions count code points.
class TextEditor {
public:
    const std::u32string& text() const { return text_; }
    void setText(std::u32string text);
    void append(std::u32string_view text) { text_ += text; }

    std::size_t caret() const { return caret_; }
    std::size_t selectionStart() const { return std::min(caret_, anchor_); }
    std::size_t selectionEnd() const { return std::max(caret_, anchor_); }
    std::u32string selection() const {
        return text_.substr(selectionStart(), selectionEnd() - selectionStart());
    }

    void moveTo(std::size_t position, bool extendSelection);
    /// Without extending, a selection collapses to its end on that side.
    void step(bool forwards, bool extendSelection);
    void selectAll();

    /// Replaces the selection. Control characters are dropped, and so are line breaks unless wanted.
    void insert(std::u32string_view typed, bool keepLineBreaks);
    /// The selection, or else the character on that side of the caret.
    void erase(bool forwards);

private:
    std::u32string text_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
};

}  // namespace rt
