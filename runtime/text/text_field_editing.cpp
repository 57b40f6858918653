// The half of `TextField` that answers the player: caret, selection, keys and typing.

#include <algorithm>

#include "runtime/data/text.h"
#include "runtime/motion/schedule.h"
#include "runtime/platform/host.h"
#include "runtime/text/text_editor.h"
#include "runtime/text/text_field.h"
#include "runtime/text/text_layout.h"

namespace rt {
namespace {

constexpr double BLINK_MILLISECONDS = 530;

}  // namespace

// Changes only the look: the view does not scroll to the caret, which now stands at the end.
void TextField::selectAll() {
    editor_->selectAll();
    lookChanged();
}

std::string TextField::selectedText() const {
    return toUtf8(editor_->selection());
}

void TextField::focusChanged(bool focused) {
    // Set before `caretMoved`, which reads it to decide whether the caret shows.
    focused_ = focused;
    if (focused) return caretMoved();
    blink_.end();
    caretShown_ = false;
    // Without focus a single line is shown from its beginning again. The selection stays in the
    // editor, but `draw` leaves it out.
    scrollX_ = 0;
    lookChanged();
}

void TextField::placeCaret(Point local, bool extendSelection) {
    if (!selectable_) return;
    // Subtracting the origin takes padding, scrolling and centring out of the point, as the layout
    // counts from its own corner.
    editor_->moveTo(layout().positionAt(local - layoutOrigin()), extendSelection);
    caretMoved();
}

// Keys that move the caret or erase break out to `caretMoved` at the end; the others return,
// either because `type` has called it already or because the caret stays put.
void TextField::press(KeyStroke stroke) {
    if (!selectable_) return;
    const std::size_t row = layout().lineOf(editor_->caret());
    const TextLayout::Line line = layout().lines()[row];
    switch (stroke.key) {
        case Key::Left:
        case Key::Right: editor_->step(stroke.key == Key::Right, stroke.shift); break;
        case Key::Home: editor_->moveTo(line.start, stroke.shift); break;
        case Key::End: editor_->moveTo(line.end, stroke.shift); break;
        case Key::Up:
        case Key::Down: {
            // Aims at the middle of the neighbouring row: from row 2, Up gives 1.5 line heights
            // and Down 3.5. `positionAt` clamps the row, so Up in the first row stays there.
            const double y =
                (static_cast<double>(row) + (stroke.key == Key::Up ? -0.5 : 1.5)) * layout().lineHeight();
            editor_->moveTo(layout().positionAt({layout().xOf(line, editor_->caret()), y}), stroke.shift);
            break;
        }
        case Key::Backspace:
        case Key::Delete:
            if (!editable_) return;
            editor_->erase(stroke.key == Key::Delete);
            textChanged();
            break;
        case Key::Enter:
            if (style_.multiline) type("\n");
            return;
        case Key::A:
            if (stroke.control) selectAll();
            return;
        case Key::C:
        case Key::X:
            // A password never reaches the clipboard.
            if (!stroke.control || password_ || editor_->selection().empty()) return;
            host().shell().setClipboard(selectedText());
            // Typing nothing deletes the selection. `type` refuses on a field that is not
            // editable, so cutting there only copies.
            if (stroke.key == Key::X) type("");
            return;
        default: return;
    }
    caretMoved();
}

void TextField::type(std::string_view text) {
    if (!editable_ || !selectable_) return;
    editor_->insert(toCodePoints(text), style_.multiline);
    // Must precede `caretMoved`, which measures the caret in the new layout.
    textChanged();
    caretMoved();
}

void TextField::caretMoved() {
    const std::size_t row = layout().lineOf(editor_->caret());
    if (style_.multiline) {
        const int line = static_cast<int>(row) + 1;
        setScrollV(std::clamp(scrollV_, line - visibleLines() + 1, line));
    } else {
        const double caret = layout().xOf(layout().lines()[row], editor_->caret());
        const double room = std::max(0.0, boxWidth_ - 2 * PADDING);
        // The inner clamp brings the caret into view, the outer one leaves no needless gap past
        // the text. With room 100, text width 180 and the caret at 150, a scroll of 0 becomes 50.
        scrollX_ = std::clamp(std::clamp(scrollX_, caret - room, caret), 0.0,
                              std::max(0.0, layout().width() - room));
    }
    lookChanged();
    // A field that is only selectable shows its selection but no caret.
    caretShown_ = focused_ && editable_;
    if (!caretShown_) return;
    // Starts a new interval on each move, with the caret shown, so it does not blink out just
    // after a key.
    blink_ = setInterval(BLINK_MILLISECONDS, [this] {
        caretShown_ = !caretShown_;
        lookChanged();
    });
}

}  // namespace rt
