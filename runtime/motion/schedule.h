#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "runtime/events/subscription.h"

namespace rt {

using Callback = std::function<void()>;

/// Milliseconds since the program started.
double now();
/// Frames of the display since the program started, counting those that an idle loop slept through as if
/// they had run: a handler that is not woken for every frame goes by it.
std::uint64_t frameNumber();

/// Every frame, after the playing clips have stepped.
Subscription onFrame(Callback callback);
/// The same, for a handler that only answers changes of the display: it asks for no frame of its own save the
/// one after a change, so that an idle program may sleep with it in place.
Subscription watchFrames(Callback callback);
/// Once, on the `frames`th frame from now; anything up to 1 means the next. It asks for no frame before that
/// one, so a watcher that wants a frame later on may sleep until then.
Subscription afterFrames(double frames, Callback callback);
/// The same, for work long enough to fill its turn: reading and painting ahead leave that turn to it, even
/// where it comes first, as if the turn were spent before it began (`frameSlice` holds at once).
Subscription afterFramesAlone(double frames, Callback callback);
/// Like `afterFrames`, but it runs as the clips step, before the frame's handlers: they see what it moves in
/// that frame, so that it wakes no watcher for the next.
Subscription stepAfterFrames(double frames, Callback callback);
/// Once, when this turn's handlers have run and before anything is painted.
Subscription onFrameConstructed(Callback callback);

/// Timers keep running while the frame rate is 0.
Subscription setTimeout(double milliseconds, Callback callback);
Subscription setInterval(double milliseconds, Callback callback);

/// For reading and painting ahead to check between their steps: true once the work that can wait has had its
/// share of this turn on the host's work clock (`Host::workTime`): a quarter of a frame, so that what is due
/// in it is not held up, or three quarters while the screen is still, when no motion would be. All of them in
/// a turn share it; each checks only after a step. `showsChange`, for painting ahead in a turn whose frame
/// shows a change: it takes no more than a quarter, however still the last frame was.
std::function<bool()> frameSlice(bool showsChange = false);

/// Keeps an object alive until the loop's next turn. Screens and forms are dropped from inside their own
/// handlers: their owner passes them here instead of destroying them on the spot.
void retire(std::shared_ptr<void> object);

/// Live frame handlers and timers, for finding leaks.
std::size_t scheduledCount();

/// The loop's side of the above.
namespace schedule {
/// Starts the turn's budget of work that can wait: `still` when the last frame shown changed nothing.
void beginTurn(bool still);
void releaseRetired();
/// Whether something waits for the loop's next turn: what was retired, or work for the end of a turn.
bool nextTurnWanted();
/// Gives `frameNumber`, which only the loop knows; without it every frame is number 0.
void countFramesBy(std::function<std::uint64_t()> frameNumber);
void runDueTimers();
void runSteps();
void runFrameHandlers();
void runFrameConstructed();
std::optional<double> nextTimerDue();
/// Whether a handler that runs on every frame has work: any but a watcher, or a watcher once the display
/// has changed.
bool framesWanted(bool displayChanged);
/// The first frame on which a handler that runs once is due.
std::optional<std::uint64_t> nextFrameDue();
}  // namespace schedule

}  // namespace rt
