/*
 * Stacks rows behind a window and scrolls them by a thumb that stands for the window's share of
 * the content. Adding, clearing and restacking all end in `fitThumb`, which sizes the thumb anew.
 * A press on the thumb starts a drag, and each move glides the content to the matching place until
 * the pointer is released. Removal from the stage drops the listeners and rows for good, so a list
 * serves one stay on display.
 */
#include "engine/gui/scroll_list.h"

#include "engine/gui/skin_pieces.h"
#include "runtime/data/number_text.h"
#include "runtime/display/stage.h"
#include "runtime/motion/tween.h"

namespace engine {
namespace {

constexpr rt::Color THUMB_COLOR{0x666666};
/// Unseen on each side of the thumb, which is too thin for a finger.
constexpr double GRIP_MARGIN = 12;

}  // namespace

std::shared_ptr<ScrollList> ScrollList::create(rt::Sprite& host, const rt::Rect& window, double gap) {
    auto list = std::make_shared<ScrollList>(window, gap);
    host.addChild(list);
    return list;
}

ScrollList::ScrollList(const rt::Rect& window, double gap)
    : width_(rt::roundHalfUp(window.width)), height_(rt::roundHalfUp(window.height)), gap_(gap) {
    setName("list");
    setPosition(rt::roundHalfUp(window.x), rt::roundHalfUp(window.y));

    content_->setName("rows");
    content_->setWindow(rt::Rect{0, 0, width_, height_});
    addChild(content_);

    thumb_->setName("thumb");
    thumb_->setX(width_ - THUMB_WIDTH);
    thumb_->addChild(thumbShape_);
    makeClickable(*thumb_);
    addChild(thumb_);
    fitThumb();

    events_ += thumb_->addEventListener(rt::PointerEvent::DOWN, [this] { startScrolling(); });
    // Heard on the stage, as the pointer may have left the thumb by the time it is released.
    events_ += rt::stage().addEventListener(rt::PointerEvent::UP, [this] { stopScrolling(); });
    events_ += addEventListener(rt::Event::REMOVED_FROM_STAGE, [this] {
        stopScrolling();
        events_.clear();
        rows_.clear();
    });
}

void ScrollList::addItem(std::shared_ptr<PrototypeGUIElement> row) {
    content_->addChild(row->skin());
    // Only the new row needs placing, since the earlier ones keep their positions.
    stack(*rows_.emplace_back(std::move(row)));
    fitThumb();
}

void ScrollList::clear() {
    stopScrolling();
    content_->removeChildren();
    rows_.clear();
    content_->setY(0);
    thumb_->setY(0);
    resize();
}

void ScrollList::resize() {
    nextRowY_ = contentHeight_ = 0;
    for (const auto& row : rows_) stack(*row);
    fitThumb();
}

void ScrollList::stack(const PrototypeGUIElement& row) {
    const double rowHeight = row.height();
    row.skin()->setY(nextRowY_);
    // The gap after the last row is left out. Two rows of 20.5 with a gap of 4 lie at 0 and 25,
    // and the content is 45.5 high.
    contentHeight_ = nextRowY_ + rowHeight;
    nextRowY_ += rt::roundHalfUp(rowHeight + gap_);
}

void ScrollList::fitThumb() {
    // A glide still under way would carry the content to a place worked out from the old height.
    glide_.end();
    thumbShape_->clear();
    thumb_->setVisible(contentHeight_ > height_);
    if (!thumb_->visible()) return;

    // A window of 200 over content of 800 gives a thumb of 50, which can travel 150.
    thumbLength_ = height_ * height_ / contentHeight_;
    thumbShape_->fill(rt::Path::rectangle({-GRIP_MARGIN, 0, THUMB_WIDTH + 2 * GRIP_MARGIN, thumbLength_}),
                      rt::Color{.alpha = 0});
    constexpr double RADIUS = THUMB_WIDTH / 2;
    thumbShape_->fill(rt::Path::roundedRectangle({0, 0, THUMB_WIDTH, thumbLength_}, RADIUS, RADIUS),
                      THUMB_COLOR);
}

void ScrollList::startScrolling() {
    thumb_->startDrag({thumb_->x(), 0, 0, rt::roundHalfUp(height_ - thumbLength_)});
    moves_ = rt::stage().addEventListener(rt::PointerEvent::MOVE, [this] { followThumb(); });
}

void ScrollList::stopScrolling() {
    thumb_->stopDrag();
    moves_.end();
}

void ScrollList::followThumb() {
    // In that same case a thumb at its lowest, 150, moves the content to -600, which shows its
    // last 200.
    const double target = -rt::roundHalfUp(contentHeight_ * thumb_->y() / height_);
    glide_ = rt::tween(*content_, {.y = target, .time = 1, .easing = rt::Easing::easeOutQuint});
}

}  // namespace engine
