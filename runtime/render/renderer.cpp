/*
 * Lays out the stage as a list of rasters each time it paints, repaints the areas where that list
 * differs from the last one, and then works on rasters expected soon. beginTurn looks at whether
 * anything was painted since it last ran; paint and paintAhead both note that they ran. shown_ and
 * background_ remember what the screen holds, and the compositor is given the shown and the
 * expected lists before it draws from either.
 */
#include "runtime/render/renderer.h"

#include <algorithm>
#include <utility>

#include "runtime/display/stage.h"
#include "runtime/motion/schedule.h"
#include "runtime/platform/host.h"
#include "runtime/render/expectation.h"
#include "runtime/render/shown_frame.h"

namespace rt {
namespace {

/// Room for a screen, the gate over it and the screen that follows.
constexpr std::size_t CACHED_SCREENS = 6;
constexpr std::size_t SMALLEST_CACHE = 16 << 20;

Renderer* live = nullptr;

}  // namespace

std::shared_ptr<ShownFrame> shownFrame() {
    return live ? live->shownFrame() : nullptr;
}

Renderer::Renderer() {
    live = this;
}

Renderer::~Renderer() {
    // A newer renderer may have taken over by now, and it keeps its place.
    if (live == this) live = nullptr;
}

std::shared_ptr<ShownFrame> Renderer::shownFrame() const {
    return background_ ? std::make_shared<ShownFrame>(shown_) : nullptr;
}

void Renderer::beginTurn() {
    if (!std::exchange(paintedThisTurn_, false)) {
        for (const auto& expectation : expectations()) {
            // Emptied before it is called, so it runs once even if the call leads back here. The
            // loop goes over a copy, and a call may end an expectation still to come, hence the
            // check of live.
            if (expectation->live && expectation->whenPainted) std::exchange(expectation->whenPainted, {})();
        }
    }
}

std::vector<Rect> Renderer::paint(Canvas& screen, const DisplayObject* overlay) {
    screenArea_ = {0, 0, 1.0 * screen.width(), 1.0 * screen.height()};
    DisplayList items =
        flatten(stage(), stage().deviceMatrix(), stage().deviceArea().intersected(screenArea_));
    if (overlay) {
        for (auto& item : flatten(*overlay, overlay->matrix(), screenArea_)) items.push_back(std::move(item));
    }
    // An unknown background equals no colour, so after forgetScreen the whole screen is painted.
    auto damage = background_ == stage().color() ? damageBetween(shown_, items) : std::vector{screenArea_};
    background_ = stage().color();
    // Must follow damageBetween, which needs the old list, and precede beginFrame and the draws,
    // which take the new one.
    shown_ = std::move(items);
    still_ = damage.empty();

    const Expected expected = expectedItems();
    beginFrame(expected);
    for (const Rect& area : damage) {
        screen.setTransform({});
        screen.fill(Path::rectangle(area), Color{background_->rgb}, FillRule::NonZero);
        compositor_.draw(screen, shown_, area);
    }
    paintAhead(expected, true);
    return damage;
}

void Renderer::paintAhead() {
    still_ = true;
    const Expected expected = expectedItems();
    beginFrame(expected);
    paintAhead(expected, false);
}

Renderer::Expected Renderer::expectedItems() const {
    Expected expected;
    const Rect area = stage().deviceArea().intersected(screenArea_);
    for (auto& expectation : expectations()) {
        const auto parent = expectation->parent.lock();
        // Items and sources grow together, so that one index serves both in paintAhead; a lost
        // parent adds to neither.
        if (!parent) continue;
        const Matrix matrix = stage().deviceMatrix() * parent->stageMatrix() * expectation->object->matrix();
        expected.items.push_back(flatten(*expectation->object, matrix, area, stage().deviceMatrix().scale()));
        expected.sources.push_back(std::move(expectation));
    }
    return expected;
}

void Renderer::beginFrame(const Expected& expected) {
    const auto screenBytes = static_cast<std::size_t>(screenArea_.width * screenArea_.height) * 4;
    // For 800 by 600, six screens are 11520000 bytes, so the floor of 16777216 holds; for 1920 by
    // 1080 they are 49766400.
    compositor_.beginFrame(shown_, expected.items, std::max(SMALLEST_CACHE, CACHED_SCREENS * screenBytes));
}

void Renderer::paintAhead(const Expected& expected, bool shown) {
    paintedThisTurn_ = true;
    workAhead_ = false;
    const bool stepAnyway = !shown || std::exchange(starved_, false);
    if (expected.items.empty() || stage().frameRate() <= 0) return;
    // A frame whose own work spends its share paints nothing ahead; the next takes a step whatever, so that a
    // run of long frames cannot starve what waits to be painted until it is shown and painted on the spot.
    const auto spent = frameSlice(shown && !still_);
    workAhead_ = !compositor_.paintAhead(
        expected.items,
        [&] {
            host().graphics().settle();
            return spent();
        },
        stepAnyway);
    // Makes stepAnyway true for the next frame that is shown, which then takes a step even with no
    // time left.
    starved_ = workAhead_ && !compositor_.stepped();
    for (std::size_t rank = 0; rank < expected.sources.size(); ++rank) {
        Expectation& source = *expected.sources[rank];
        // One that is told may end another meanwhile.
        if (source.live && source.whenPainted && compositor_.finished(expected.items[rank]))
            std::exchange(source.whenPainted, {})();
    }
}

}  // namespace rt
