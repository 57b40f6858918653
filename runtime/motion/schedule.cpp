#include "runtime/motion/schedule.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/stage.h"
#include "runtime/motion/task_list.h"
#include "runtime/platform/host.h"

namespace rt {
namespace {

// A quarter leaves the rest of the frame to what moves; with nothing moving, the turn need only stay short
// enough that a press is answered at once.
constexpr double MOVING_SHARE = 0.25;
constexpr double STILL_SHARE = 0.75;

struct FrameTask : Link {
    Callback callback;
    bool watcher = false;
    /// Of a task that runs once: the frame from which it may. Nothing for a task that repeats.
    std::optional<std::uint64_t> dueFrame;
    /// It fills the turn in which it runs.
    bool alone = false;
};

struct TimerTask : Link {
    Callback callback;
    double due = 0;
    std::optional<double> period;
};

struct Schedule {
    TaskList<FrameTask> steps;
    TaskList<FrameTask> frames;
    TaskList<FrameTask> constructed;
    TaskList<TimerTask> timers;
    std::vector<std::shared_ptr<void>> retired;
    std::function<std::uint64_t()> frameNumber;
    /// The host's work clock when the loop's turn began, and what of a frame's time may go to work that can
    /// wait.
    double turnBegan = 0;
    double share = 0;
    /// Whether a task that fills the turn runs in it, which leaves no slice of it to reading ahead.
    bool claimed = false;
};

Schedule& state() {
    return immortal<Schedule>();
}

bool runFrameTasks(TaskList<FrameTask>& list) {
    const auto tasks = list.snapshot();
    for (const auto& task : tasks) {
        if (!task->live) continue;
        if (task->dueFrame) {
            if (frameNumber() < *task->dueFrame) continue;
            task->live = false;
        }
        task->callback();
    }
    return !tasks.empty();
}

/// In milliseconds.
double frameTime() {
    constexpr double SLOWEST_FRAME_RATE = 24;
    return 1000 / std::max(stage().frameRate(), SLOWEST_FRAME_RATE);
}

std::uint64_t dueFrameAfter(double frames) {
    return frameNumber() + static_cast<std::uint64_t>(std::max(1.0, std::ceil(frames)));
}

}  // namespace

std::function<bool()> frameSlice(bool showsChange) {
    const double share = showsChange ? std::min(state().share, MOVING_SHARE) : state().share;
    // One budget for the turn, however many share it: each of them still takes a step.
    const double end = state().turnBegan + (state().claimed ? 0 : share * frameTime());
    return [end] { return host().workTime() >= end; };
}

double now() {
    return host().now();
}

std::uint64_t frameNumber() {
    return state().frameNumber ? state().frameNumber() : 0;
}

Subscription onFrame(Callback callback) {
    return state().frames.add({{}, std::move(callback), false, std::nullopt});
}

Subscription watchFrames(Callback callback) {
    return state().frames.add({{}, std::move(callback), true, std::nullopt});
}

Subscription afterFrames(double frames, Callback callback) {
    return state().frames.add({{}, std::move(callback), false, dueFrameAfter(frames)});
}

Subscription afterFramesAlone(double frames, Callback callback) {
    return state().frames.add({{}, std::move(callback), false, dueFrameAfter(frames), true});
}

Subscription stepAfterFrames(double frames, Callback callback) {
    return state().steps.add({{}, std::move(callback), false, dueFrameAfter(frames)});
}

Subscription onFrameConstructed(Callback callback) {
    return state().constructed.add({{}, std::move(callback), false, 0});
}

Subscription setTimeout(double milliseconds, Callback callback) {
    return state().timers.add({{}, std::move(callback), now() + std::max(0.0, milliseconds), std::nullopt});
}

Subscription setInterval(double milliseconds, Callback callback) {
    const double period = std::max(1.0, milliseconds);
    return state().timers.add({{}, std::move(callback), now() + period, period});
}

void retire(std::shared_ptr<void> object) {
    state().retired.push_back(std::move(object));
}

std::size_t scheduledCount() {
    return state().steps.snapshot().size() + state().frames.snapshot().size() +
           state().timers.snapshot().size();
}

namespace schedule {

void beginTurn(bool still) {
    state().turnBegan = host().workTime();
    state().share = still ? STILL_SHARE : MOVING_SHARE;
    state().claimed = false;
}

void releaseRetired() {
    while (!state().retired.empty()) std::exchange(state().retired, {}).clear();
}

bool nextTurnWanted() {
    return !state().retired.empty() || !state().constructed.snapshot().empty();
}

void countFramesBy(std::function<std::uint64_t()> frameNumber) {
    state().frameNumber = std::move(frameNumber);
}

void runDueTimers() {
    const double time = now();
    auto due = state().timers.snapshot();
    std::erase_if(due, [&](const auto& timer) { return timer->due > time; });
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a->due < b->due; });
    for (const auto& timer : due) {
        if (!timer->live) continue;
        if (timer->period) {
            // After a stall the missed ticks are dropped: a sleeping laptop must not empty the level's clock.
            timer->due += *timer->period;
            if (timer->due <= time) timer->due = time + *timer->period;
        } else {
            timer->live = false;
        }
        timer->callback();
    }
}

void runSteps() {
    runFrameTasks(state().steps);
}

void runFrameHandlers() {
    const auto tasks = state().frames.snapshot();
    // Before any handler runs, so that reading ahead earlier in the list leaves the turn too.
    state().claimed = std::any_of(tasks.begin(), tasks.end(), [](const auto& task) {
        return task->live && task->alone && frameNumber() >= *task->dueFrame;
    });
    runFrameTasks(state().frames);
}

void runFrameConstructed() {
    // One layout step may ask for another; the bound stops two that keep asking for each other.
    constexpr int MAX_ROUNDS = 8;
    for (int round = 0; round < MAX_ROUNDS; ++round) {
        if (!runFrameTasks(state().constructed)) return;
    }
}

std::optional<double> nextTimerDue() {
    std::optional<double> next;
    for (const auto& timer : state().timers.snapshot())
        next = std::min(timer->due, next.value_or(timer->due));
    return next;
}

bool framesWanted(bool displayChanged) {
    const auto tasks = state().frames.snapshot();
    return std::any_of(tasks.begin(), tasks.end(), [&](const auto& task) {
        return !task->dueFrame && (displayChanged || !task->watcher);
    });
}

std::optional<std::uint64_t> nextFrameDue() {
    std::optional<std::uint64_t> next;
    for (auto* list : {&state().steps, &state().frames}) {
        for (const auto& task : list->snapshot()) {
            if (task->dueFrame) next = std::min(*task->dueFrame, next.value_or(*task->dueFrame));
        }
    }
    return next;
}

}  // namespace schedule
}  // namespace rt
