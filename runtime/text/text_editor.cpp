/*
 * Keeps a text with a caret and an anchor, between which the selection lies; when both are equal
 * nothing is selected. Typing and erasing both end in `insert`, and `moveTo` keeps the caret
 * within the text.
 */
#include "runtime/text/text_editor.h"

namespace rt {
namespace {

/// A runaway paste must not freeze the field.
constexpr std::size_t MAX_TYPED_LENGTH = 4096;

}  // namespace

void TextEditor::setText(std::u32string text) {
    text_ = std::move(text);
    moveTo(text_.size(), false);
}

void TextEditor::moveTo(std::size_t position, bool extendSelection) {
    caret_ = std::min(position, text_.size());
    if (!extendSelection) anchor_ = caret_;
}

void TextEditor::step(bool forwards, bool extendSelection) {
    if (caret_ != anchor_ && !extendSelection) {
        moveTo(forwards ? selectionEnd() : selectionStart(), false);
    } else if (forwards || caret_ > 0) {
        // The caret may be asked to go one past the end, since `moveTo` clamps it. Going back from
        // 0 is ruled out above, because the unsigned position would wrap round.
        moveTo(forwards ? caret_ + 1 : caret_ - 1, extendSelection);
    }
}

void TextEditor::selectAll() {
    anchor_ = 0;
    caret_ = text_.size();
}

void TextEditor::insert(std::u32string_view typed, bool keepLineBreaks) {
    // Taken before erasing, as caret and anchor keep their old values until `moveTo` at the end.
    const std::size_t start = selectionStart();
    text_.erase(start, selectionEnd() - start);
    std::u32string accepted;
    for (const char32_t character : typed) {
        if (text_.size() + accepted.size() >= MAX_TYPED_LENGTH) break;
        if ((character >= U' ' && character != 0x7F) || (character == U'\n' && keepLineBreaks))
            accepted += character;
    }
    text_.insert(start, accepted);
    moveTo(start + accepted.size(), false);
}

void TextEditor::erase(bool forwards) {
    // With nothing selected, one step selects the neighbouring character: Backspace at 5 selects 4
    // to 5. At the edge of the text the selection stays empty and nothing goes.
    if (caret_ == anchor_) step(forwards, true);
    insert({}, false);
}

}  // namespace rt
