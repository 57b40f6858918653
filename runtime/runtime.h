#pragma once

#include "runtime/display/stage.h"
#include "runtime/input/input.h"
#include "runtime/platform/host.h"

namespace rt {

class Renderer;

/// What a host drives. There is one at a time; while it exists, `rt::host()` is that host.
///
/// A host's loop: report input, deliver finished work, `advance`, `paint`, sleep until `nextWake`.
class Runtime {
public:
    Runtime(Host& host, const Viewport& viewport);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    /// Writes the stores.
    ~Runtime();

    Input& input() { return input_; }
    void resize(const Viewport& viewport);
    void setActive(bool active);
    void fullScreenChanged(bool on);

    /// Runs the timers, the frame and the tweens that are due.
    void advance();
    /// When, by `Host::now`, something is next due; nothing when only input can wake the program. While
    /// nothing moves and no handler has work, that is the next timer: an idle program asks for no frames.
    std::optional<double> nextWake() const;
    /// Whether the next frame is wanted, as while something moves: a host shows such frames in step with the
    /// display, and may wake for anything else by a plain timer.
    bool animating() const;

    /// Brings `screen` up to date and gives the rectangles that changed: none when nothing did. `screen` has
    /// the viewport's size and still holds the last frame, unless `resize` or `repaintAll` came between.
    std::vector<Rect> paint(Canvas& screen);
    void repaintAll();

private:
    /// Whether the next frame has work.
    bool framesWanted() const;
    /// Frames fall on a beat, which an idle loop keeps: the first after a sleep comes where it would have.
    double frameTime(std::uint64_t frame) const;
    /// The first frame from the next on whose time is not before `time`.
    std::uint64_t firstFrameFrom(double time) const;
    /// The frame that a turn at `time` runs next, if it is due: those that the loop was not told to wake for
    /// have passed by then, as if they had run.
    std::uint64_t nextFrameAt(double time) const;
    std::uint64_t frameNumber() const;
    void followFrameRate(double time);

    Input input_;
    std::unique_ptr<Renderer> renderer_;
    bool active_ = true;
    /// Frame `beatFrame_` falls at `beatTime_`, and each `framePeriod_` one more.
    double beatTime_ = 0;
    std::uint64_t beatFrame_ = 1;
    double framePeriod_ = 0;
    std::uint64_t nextFrame_ = 1;
    double nextTweenStep_ = 0;
    std::uint64_t hoveredRevision_ = 0;
    /// The display as the frame handlers last saw it.
    std::uint64_t watchedRevision_ = 0;
    /// The frame that the loop was last told to wake for; those before it it sleeps through.
    mutable std::optional<std::uint64_t> awaitedFrame_ = 1;
    std::optional<std::uint64_t> paintedRevision_;
};

}  // namespace rt
