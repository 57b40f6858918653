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

    /// Brings `screen` up to date and gives the rectangles that changed: none when nothing did. `screen` has
    /// the viewport's size and still holds the last frame, unless `resize` or `repaintAll` came between.
    std::vector<Rect> paint(Canvas& screen);
    void repaintAll();

private:
    bool framesWanted() const;
    void skipSleptFrames(double time);

    Input input_;
    std::unique_ptr<Renderer> renderer_;
    bool active_ = true;
    double nextFrame_ = 0;
    double nextTweenStep_ = 0;
    std::uint64_t hoveredRevision_ = 0;
    /// The display as the frame handlers last saw it.
    std::uint64_t watchedRevision_ = 0;
    /// Whether the last turn left work for the next frame, so that the loop kept waking for it.
    bool framesWereWanted_ = true;
    std::optional<std::uint64_t> paintedRevision_;
};

}  // namespace rt
