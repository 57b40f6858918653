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
    framePeriod_ = 1000 / stage().frameRate();
    beatTime_ = now() + framePeriod_;
    nextTweenStep_ = NEVER;
    schedule::countFramesBy([this] { return frameNumber(); });
}

Runtime::~Runtime() {
    schedule::countFramesBy(nullptr);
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

bool Runtime::animating() const {
    return MovieClip::anyMoving() || tweens::running() || renderer_->hasWorkAhead() ||
           schedule::framesWanted(displayRevision() != watchedRevision_);
}

bool Runtime::framesWanted() const {
    const auto due = schedule::nextFrameDue();
    return animating() || (due && *due <= nextFrame_);
}

double Runtime::frameTime(std::uint64_t frame) const {
    return beatTime_ + static_cast<double>(frame - beatFrame_) * framePeriod_;
}

std::uint64_t Runtime::firstFrameFrom(double time) const {
    if (stage().frameRate() <= 0 || frameTime(nextFrame_) >= time) return nextFrame_;
    // The estimate may be a frame out either way; the frame's own time settles it.
    auto frame =
        nextFrame_ + static_cast<std::uint64_t>(std::ceil((time - frameTime(nextFrame_)) / framePeriod_));
    while (frameTime(frame) < time) ++frame;
    while (frame > nextFrame_ && frameTime(frame - 1) >= time) --frame;
    return frame;
}

std::uint64_t Runtime::nextFrameAt(double time) const {
    const std::uint64_t first = firstFrameFrom(time);
    return awaitedFrame_ ? std::max(nextFrame_, std::min(*awaitedFrame_, first)) : first;
}

std::uint64_t Runtime::frameNumber() const {
    return nextFrameAt(now()) - 1;
}

void Runtime::followFrameRate(double time) {
    // While there are no frames none passes, and the first comes a period after they are back.
    if (stage().frameRate() <= 0) {
        beatTime_ = time + framePeriod_;
        beatFrame_ = nextFrame_;
        return;
    }
    const double period = 1000 / stage().frameRate();
    if (period == framePeriod_) return;
    beatTime_ = std::max(time, frameTime(nextFrame_));
    beatFrame_ = nextFrame_;
    framePeriod_ = period;
}

void Runtime::advance() {
    schedule::beginTurn(renderer_->still());
    renderer_->beginTurn();
    schedule::releaseRetired();
    const double time = now();
    followFrameRate(time);
    nextFrame_ = nextFrameAt(time);
    schedule::runDueTimers();

    if (stage().frameRate() > 0 && time >= frameTime(nextFrame_)) {
        // A late frame keeps the beat; one so late that the next is due too starts a new beat, and what
        // missed its frame is not run twice.
        if (frameTime(++nextFrame_) <= time) {
            beatTime_ = time + framePeriod_;
            beatFrame_ = nextFrame_;
        }
        // Tweens follow the clock, so a step between two frames only makes them smoother.
        nextTweenStep_ = frameTime(nextFrame_) - framePeriod_ / 2;
        MovieClip::stepAll();
        schedule::runSteps();
        watchedRevision_ = displayRevision();
        schedule::runFrameHandlers();
        tweens::step();
    } else if (stage().frameRate() > 0 && time >= nextTweenStep_) {
        nextTweenStep_ = NEVER;
        tweens::step();
    }

    schedule::runFrameConstructed();
    if (std::exchange(hoveredRevision_, displayRevision()) != displayRevision()) input_.refresh();
}

std::optional<double> Runtime::nextWake() const {
    // What was retired goes, and what waits for the end of a turn runs, on the next turn, however long the
    // loop would sleep: a save asked for after this turn's end must not wait for the next input.
    if (schedule::nextTurnWanted()) return now();
    double wake = schedule::nextTimerDue().value_or(NEVER);
    awaitedFrame_.reset();
    if (stage().frameRate() > 0 && framesWanted()) {
        awaitedFrame_ = nextFrame_;
        wake = std::min({wake, frameTime(nextFrame_), tweens::running() ? nextTweenStep_ : NEVER});
    } else if (const auto due = schedule::nextFrameDue(); due && stage().frameRate() > 0) {
        awaitedFrame_ = std::max(*due, firstFrameFrom(now()));
        wake = std::min(wake, frameTime(*awaitedFrame_));
    }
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
