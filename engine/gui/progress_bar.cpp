/*
 * Moves a displayed percentage towards a goal by a fixed step on a timer and redraws the fill when
 * it changes. Callers only move the goal or the current value; the drawing happens in tick.
 * Reaching 100 ends the timer and raises COMPLETE.
 */
#include "engine/gui/progress_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/skin_pieces.h"
#include "runtime/motion/schedule.h"
#include "runtime/platform/host.h"

namespace engine {
namespace {

constexpr double FULL = 100;
constexpr double TICK_MILLISECONDS = 1000.0 / 30;
/// What a whole bar takes: about three seconds when installed, ten in a browser.
constexpr double INSTALLED_TICKS = 100;
constexpr double BROWSER_TICKS = 300;
constexpr rt::Color HIGHLIGHT{0xFFFFFF, 0.5};

void fillPill(rt::Shape& shape, const rt::Rect& box, rt::Paint paint) {
    // The highlight's box can be empty when the fill is no thicker than its borders.
    if (box.empty()) return;
    const double radius = std::min(box.width, box.height) / 2;
    shape.fill(rt::Path::roundedRectangle(box, radius, radius), std::move(paint));
}

}  // namespace

// The starting percentage makes the fill as wide as it is high: a track of 196 by 16 starts at 100
// * 16 / 196, about 8.2, which is 16 wide. An empty track starts full and so completes on the
// first tick.
ProgressBar::ProgressBar(double width, double height, const RoundRect::Style& style)
    : style_(style),
      track_(rt::Rect{0, 0, width, height}.inflated(-style.border)),
      step_(FULL / (rt::installed() ? INSTALLED_TICKS : BROWSER_TICKS)) {
    // The fill starts as a circle.
    setCurrentProgress(track_.empty() ? FULL : FULL * track_.height / track_.width);
    setTakesPointer(*this, false);

    const auto frame = std::make_shared<rt::Shape>();
    fillPill(*frame, {0, 0, width, height}, style.borderColor);
    fillPill(*frame, track_, style.background);
    addChild(frame);
    addChild(fill_);

    events_ += addEventListener(rt::Event::REMOVED_FROM_STAGE, [this] { events_.clear(); });
    events_ += rt::setInterval(TICK_MILLISECONDS, [this] { tick(); });
}

void ProgressBar::setCurrentProgress(double percent) {
    setGoalProgress(percent);
    // The goal is moved as well, so the next tick has nothing left to travel.
    current_ = goal_;
}

void ProgressBar::setGoalProgress(double percent) {
    goal_ = std::min(percent, FULL);
}

void ProgressBar::tick() {
    // The goal caps the step, so the value lands on exactly 100 and the test below can end the
    // run. A goal set below the current value pulls the bar back at once.
    current_ = std::min(current_ + step_, goal_);
    drawFill();
    if (current_ < FULL) return;
    // The timer ends before the event goes out, so COMPLETE comes once, and later goals no longer
    // move the bar.
    events_.clear();
    dispatchEvent(ProgressBarEvent(ProgressBarEvent::COMPLETE));
}

void ProgressBar::drawFill() {
    // Skips the redraw while the bar waits at its goal; drawn_ starts empty, so the first tick
    // draws.
    if (drawn_ == current_) return;
    drawn_ = current_;

    const rt::Rect filled{track_.x, track_.y, track_.width * current_ / FULL, track_.height};
    rt::Rect shine = filled.inflated(-style_.border);
    shine.height = std::ceil(shine.height / 2);
    fill_->clear();
    fillPill(*fill_, filled, rt::Gradient::vertical(filled.y, filled.bottom(), style_.top, style_.bottom));
    fillPill(*fill_, shine, HIGHLIGHT);
}

}  // namespace engine
