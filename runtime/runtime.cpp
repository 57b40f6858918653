#include "runtime/runtime.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "runtime/display/movie_clip.h"
#include "runtime/motion/tween.h"
#include "runtime/platform/host_slot.h"
#include "runtime/render/renderer.h"
#include "runtime/store/store.h"

namespace rt {
namespace {

constexpr double NEVER = std::numeric_limits<double>::infinity();
/// Of most screens.
constexpr double DISPLAY_FRAME = 1000.0 / 60;

}  // namespace

Runtime::Runtime(Host& host, const Viewport& viewport) : renderer_(std::make_unique<Renderer>()) {
    setHost(&host);
    stage().setViewport(viewport);
    nextFrame_ = now() + 1000 / stage().frameRate();
    nextTweenStep_ = NEVER;
}

Runtime::~Runtime() {
    schedule::releaseRetired();
    Store::flushAll();
    setHost(nullptr);
}

void Runtime::resize(const Viewport& viewport) {
    if (viewport != stage().viewport()) input_.closeContextMenu();
    stage().setViewport(viewport);
    repaintAll();
}

void Runtime::setActive(bool active) {
    if (std::exchange(active_, active) == active) return;
    stage().dispatchEvent(Event(active ? Event::ACTIVATE : Event::DEACTIVATE));
    // An application in the background may be ended without a word, before its turn is over.
    if (!active) Store::flushAll();
}

void Runtime::fullScreenChanged(bool on) {
    stage().noteDisplayState(on ? Stage::DisplayState::FullScreen : Stage::DisplayState::Normal);
}

bool Runtime::framesWanted() const {
    return MovieClip::anyMoving() || tweens::running() || renderer_->hasWorkAhead() ||
           schedule::framesWanted(displayRevision() != watchedRevision_);
}

void Runtime::advance() {
    renderer_->beginTurn();
    schedule::releaseRetired();
    const double time = now();
    if (!framesWereWanted_) skipSleptFrames(time);
    schedule::runDueTimers();

    if (stage().frameRate() > 0 && time >= nextFrame_) {
        const double period = 1000 / stage().frameRate();
        nextFrame_ = nextFrame_ + period > time ? nextFrame_ + period : time + period;
        // Tweens follow the clock, so a step between two frames only makes them smoother.
        nextTweenStep_ = nextFrame_ - period / 2;
        MovieClip::stepAll();
        watchedRevision_ = displayRevision();
        schedule::runFrameHandlers();
        tweens::step();
    } else if (stage().frameRate() > 0 && time >= nextTweenStep_) {
        nextTweenStep_ = NEVER;
        tweens::step();
    }

    schedule::runFrameConstructed();
    if (std::exchange(hoveredRevision_, displayRevision()) != displayRevision()) input_.refresh();
    framesWereWanted_ = framesWanted();
}

void Runtime::skipSleptFrames(double time) {
    // Frames that nothing wanted are as if they had run: the next keeps its place, as it would have.
    if (stage().frameRate() <= 0 || time <= nextFrame_) return;
    const double period = 1000 / stage().frameRate();
    nextFrame_ += std::ceil((time - nextFrame_) / period) * period;
}

std::optional<double> Runtime::nextWake() const {
    // What was retired goes, and what waits for the end of a turn runs, on the next turn, however long the
    // loop would sleep: a save asked for after this turn's end must not wait for the next input.
    if (schedule::nextTurnWanted()) return now();
    double wake = schedule::nextTimerDue().value_or(NEVER);
    if (stage().frameRate() > 0 && framesWanted())
        wake = std::min({wake, nextFrame_, tweens::running() ? nextTweenStep_ : NEVER});
    // Painting ahead goes on between the game's frames too, so that it is over sooner. Each turn keeps to
    // its share of a frame all the same.
    if (renderer_->hasWorkAhead()) wake = std::min(wake, now() + DISPLAY_FRAME);
    return wake == NEVER ? std::nullopt : std::optional(wake);
}

std::vector<Rect> Runtime::paint(Canvas& screen) {
    if (std::exchange(paintedRevision_, displayRevision()) == displayRevision()) {
        renderer_->paintAhead();
        return {};
    }
    return renderer_->paint(screen, input_.overlay());
}

void Runtime::repaintAll() {
    paintedRevision_.reset();
    renderer_->forgetScreen();
}

}  // namespace rt
