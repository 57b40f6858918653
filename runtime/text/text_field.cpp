/*
 * Holds a text field's settings and builds its picture from them. The text lives in the editor,
 * while the layout and the drawing are caches made on demand and dropped on change. A change that
 * can move letters must go through `textChanged`, which drops both and refits an auto-sized box;
 * one that only alters the look goes through `lookChanged`, which keeps the layout. Drawing then
 * takes the visible lines from the layout and adds selection, coloured letters and caret.
 */
#include "runtime/text/text_field.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/data/text.h"
#include "runtime/display/drawing.h"
#include "runtime/text/text_editor.h"
#include "runtime/text/text_layout.h"

namespace rt {
namespace {

constexpr Color SELECTION{0xF2B13C, 0.55};

Drawing::Element box(const Rect& rect, Color color) {
    return {Drawing::Figure{Path::rectangle(rect), color}};
}

}  // namespace

TextField::TextField(double width, double height, TextStyle style)
    : style_(style), boxWidth_(width), boxHeight_(height), editor_(std::make_unique<TextEditor>()) {}

// Defined here because the header only declares the editor and layout classes, and `unique_ptr`
// needs the full types to delete them.
TextField::~TextField() = default;

std::string TextField::text() const {
    return toUtf8(editor_->text());
}

void TextField::setText(std::string_view text) {
    auto codePoints = toCodePoints(text);
    // Setting the same text again keeps caret and scroll position. With coloured runs present it
    // goes on regardless, since the runs have to be cleared.
    if (codePoints == editor_->text() && colorRuns_.empty()) return;
    editor_->setText(std::move(codePoints));
    colorRuns_.clear();
    scrollV_ = 1;
    scrollX_ = 0;
    textChanged();
}

void TextField::appendText(std::string_view text, Color color) {
    // The run starts at the length before the append, so this line must come first. It lasts until
    // the next run starts.
    colorRuns_.push_back({editor_->text().size(), color});
    editor_->append(toCodePoints(text));
    textChanged();
}

void TextField::setStyle(const TextStyle& style) {
    // `exchange` stores the new value and hands back the old one, so the setters here do work only
    // on a real change.
    if (std::exchange(style_, style) != style) textChanged();
}

void TextField::setTextColor(Color color) {
    // Colour has no part in measuring, so the layout can stay.
    if (std::exchange(style_.color, color) != color) lookChanged();
}

void TextField::setAutoSize(AutoSize autoSize) {
    if (std::exchange(autoSize_, autoSize) != autoSize) textChanged();
}

void TextField::setWidth(double width) {
    // The range tests come first, so an infinite, NaN or negative width is ignored and the old one
    // kept.
    if (std::isfinite(width) && width >= 0 && std::exchange(boxWidth_, width) != width) textChanged();
}

void TextField::setHeight(double height) {
    if (std::isfinite(height) && height >= 0 && std::exchange(boxHeight_, height) != height) textChanged();
}

double TextField::textWidth() const {
    return layout().width();
}

double TextField::textHeight() const {
    return layout().height();
}

int TextField::maxScrollV() const {
    // The top line at which the last line is just in view: 10 lines with 4 visible give 7. A text
    // that fits gives 1.
    return std::max(1, static_cast<int>(layout().lines().size()) - visibleLines() + 1);
}

void TextField::setScrollV(int line) {
    const int wanted = std::clamp(line, 1, maxScrollV());
    if (std::exchange(scrollV_, wanted) != wanted) lookChanged();
}

void TextField::setEditable(bool editable) {
    if (std::exchange(editable_, editable) == editable) return;
    // Typing needs a selectable field, so making it editable switches that on. Making it read-only
    // again leaves it selectable.
    selectable_ = selectable_ || editable;
    // Both flags feed `scrolls`, which decides how the text is laid out, so the layout has to go
    // too.
    textChanged();
}

void TextField::setSelectable(bool selectable) {
    if (std::exchange(selectable_, selectable) != selectable) textChanged();
}

void TextField::setPassword(bool password) {
    if (std::exchange(password_, password) != password) textChanged();
}

DisplayObject* TextField::pointerTarget(Point local) {
    return pointerEnabled() && hitTestLocal(local) ? this : nullptr;
}

Cursor TextField::cursor() const {
    return selectable_ ? Cursor::Text : DisplayObject::cursor();
}

// True when the text keeps its size and may be larger than the box; `draw` then clips it.
// Otherwise the layout is shrunk or cut to fit.
bool TextField::scrolls() const {
    return editable_ || selectable_ || !style_.shrinkToFit;
}

// The reference holds only until the next `textChanged`, which destroys the layout.
const TextLayout& TextField::layout() const {
    if (layout_) return *layout_;
    // One dot for each code point, so positions in the layout still match those in the editor.
    auto shown = password_ ? std::u32string(editor_->text().size(), U'•') : editor_->text();
    const double width = boxWidth_ - 2 * PADDING;
    const bool natural = scrolls() || autoSize_ != AutoSize::None;
    layout_ = std::make_unique<TextLayout>(natural ? TextLayout(std::move(shown), style_, width)
                                                   : TextLayout::fitted(shown, style_, width, boxHeight_));
    return *layout_;
}

int TextField::visibleLines() const {
    // The 0.2 lets a line count once four fifths of it fit: a height of 100 at 26 a line is 3.85,
    // which becomes 4. Clamping before the cast gives at least one line and keeps the value within
    // int.
    return static_cast<int>(std::clamp(boxHeight_ / layout().lineHeight() + 0.2, 1.0, 1e6));
}

Point TextField::layoutOrigin() const {
    // A multiline text is centred only while it has nothing to scroll. Otherwise its top moves up
    // a line height for each line scrolled past.
    const bool centred = !style_.multiline || (style_.middle && maxScrollV() == 1);
    return {PADDING - scrollX_,
            centred ? (boxHeight_ - layout().height()) / 2 : (1 - scrollV_) * layout().lineHeight()};
}

void TextField::textChanged() {
    layout_.reset();
    lookChanged();
    if (autoSize_ == AutoSize::None) return;
    if (style_.multiline) {
        // The layout may stay, as with auto-size on it does not depend on the box's height.
        boxHeight_ = layout().height();
        return;
    }
    const double width = layout().width() + 2 * PADDING;
    const double share = autoSize_ == AutoSize::Left ? 0 : autoSize_ == AutoSize::Center ? 0.5 : 1;
    // Moves the field so that the chosen edge or the centre stays put: shrinking from 100 to 60 at
    // scale 1 shifts x by 20 for Center and 40 for Right.
    setX(x() + (boxWidth_ - width) * share * scaleX());
    boxWidth_ = width;
    // The lines were aligned within the old width, so they are laid out again.
    layout_.reset();
}

void TextField::lookChanged() {
    drawing_.reset();
    invalidate();
}

// A change replaces the cached drawing instead of altering it, so whoever still holds the old one
// keeps it intact.
std::shared_ptr<const Drawing> TextField::drawing() const {
    if (!drawing_) drawing_ = std::make_shared<Drawing>(draw());
    return drawing_;
}

Drawing TextField::draw() const {
    std::vector<Drawing::Element> elements;
    if (style_.background) elements.push_back(box(contentBounds(), *style_.background));

    const TextLayout& text = layout();
    const Point origin = layoutOrigin();
    const auto first = static_cast<std::size_t>(scrollV_ - 1);
    const std::size_t end = std::min(text.lines().size(), first + static_cast<std::size_t>(visibleLines()));
    for (std::size_t index = first; index < end; ++index) {
        const auto& line = text.lines()[index];
        const double top = origin.y + static_cast<double>(index) * text.lineHeight();
        const auto xOf = [&](std::size_t position) { return origin.x + text.xOf(line, position); };
        // `xOf` clamps a position to the line, so a line outside the selection gets a box of no
        // width and needs no case of its own. The box goes in before the letters.
        if (focused_ && editor_->selectionStart() != editor_->selectionEnd()) {
            const double left = xOf(editor_->selectionStart());
            elements.push_back(
                box({left, top, xOf(editor_->selectionEnd()) - left, text.lineHeight()}, SELECTION));
        }
        // Cuts the line where the colour changes. `nextRun` is the first run beyond `start`, so
        // the one before it applies, or the style's colour if there is none. With a run at 5, a
        // line from 0 to 12 is drawn as 0 to 5 and 5 to 12. Runs are sought in order of their
        // starts, and `stop` lies past `start`, so the loop moves on.
        for (std::size_t start = line.start; start < line.end;) {
            const auto nextRun = std::find_if(colorRuns_.begin(), colorRuns_.end(),
                                              [&](const ColorRun& run) { return run.start > start; });
            const std::size_t stop =
                nextRun == colorRuns_.end() ? line.end : std::min(line.end, nextRun->start);
            Drawing::Lettering run{toUtf8(text.text().substr(start, stop - start)),
                                   text.font(),
                                   {xOf(start), top + text.baseline()},
                                   nextRun == colorRuns_.begin() ? style_.color : (nextRun - 1)->color};
            if (style_.outlineWidth > 0) run.outline = Stroke{style_.outlineColor, style_.outlineWidth};
            elements.push_back({std::move(run)});
            start = stop;
        }
        // `lineOf` names a single line, so the caret is not drawn twice where one line ends and
        // the next begins.
        if (caretShown_ && text.lineOf(editor_->caret()) == index) {
            elements.push_back(
                box({xOf(editor_->caret()) - 0.5, top, 1.25, text.lineHeight()}, style_.color));
        }
    }
    if (!scrolls()) return Drawing(std::move(elements));
    const Drawing::Group clipped{std::make_shared<Drawing>(std::move(elements)), 1,
                                 std::make_shared<Path>(Path::rectangle(contentBounds()))};
    return Drawing({{clipped}});
}

}  // namespace rt
