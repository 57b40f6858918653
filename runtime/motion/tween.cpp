/*
 * Moves numeric properties of display objects towards their goals over time. `tween` turns the
 * fields that are set into tracks, takes those properties away from the target's overlapping
 * tweens, and adds the result to one process-wide list, which `tweens::step` advances by the
 * clock. Targets are held weakly. A tween ends when its `live` flag goes false, and the next
 * snapshot of the list drops it.
 */
#include "runtime/motion/tween.h"

#include "runtime/display/display_object.h"
#include "runtime/motion/task_list.h"

namespace rt {
namespace {

struct Property {
    std::optional<double> Tween::*goal;
    double (DisplayObject::*get)() const;
    void (DisplayObject::*set)(double);
};

constexpr Property PROPERTIES[] = {
    {&Tween::x, &DisplayObject::x, &DisplayObject::setX},
    {&Tween::y, &DisplayObject::y, &DisplayObject::setY},
    {&Tween::width, &DisplayObject::width, &DisplayObject::setWidth},
    {&Tween::height, &DisplayObject::height, &DisplayObject::setHeight},
    {&Tween::scaleX, &DisplayObject::scaleX, &DisplayObject::setScaleX},
    {&Tween::scaleY, &DisplayObject::scaleY, &DisplayObject::setScaleY},
    {&Tween::rotation, &DisplayObject::rotation, &DisplayObject::setRotation},
    {&Tween::alpha, &DisplayObject::alpha, &DisplayObject::setAlpha},
    {&Tween::brightness, &DisplayObject::brightness, &DisplayObject::setBrightness},
};

struct Track {
    const Property* property;
    double goal;
    /// Read when the delay is over.
    std::optional<double> origin{};
};

struct RunningTween : Link {
    std::weak_ptr<DisplayObject> target;
    std::vector<Track> tracks;
    double start = 0;
    double end = 0;
    Easing easing = Easing::linear;
    Callback onComplete;

    void step(double time) {
        const auto object = target.lock();
        if (!object) live = false;
        if (!live || time < start) return;
        const bool done = time >= end;
        // With no duration `end` equals `start`, so `done` holds and the division is not reached.
        // Going from 10 to 30, a share of 0.5 gives 20; the last step sets the goal itself, free
        // of rounding.
        const double share = done ? 1 : ease(easing, (time - start) / (end - start));
        for (auto& track : tracks) {
            if (!track.origin) track.origin = ((*object).*track.property->get)();
            const double value = done ? track.goal : *track.origin + (track.goal - *track.origin) * share;
            ((*object).*track.property->set)(value);
        }
        if (!done) return;
        // Ended before the callback, so that `running()` or a new tween called from there no
        // longer finds this one.
        live = false;
        if (onComplete) onComplete();
    }

    void yieldTo(const RunningTween& newer) {
        // Times that only touch count as overlapping. A tween of x and alpha that ends at 1000
        // loses x to a newer one starting at 500, and loses it now, not at 500; one starting at
        // 1200 takes nothing.
        if (newer.start > end || newer.end < start) return;
        const auto taken = std::erase_if(tracks, [&](const Track& track) {
            return std::any_of(newer.tracks.begin(), newer.tracks.end(),
                               [&](const Track& other) { return other.property == track.property; });
        });
        // A tween that never had a property is a mere delay, and still goes on to complete.
        if (taken > 0 && tracks.empty()) live = false;
    }
};

TaskList<RunningTween>& allTweens() {
    return immortal<TaskList<RunningTween>>();
}

}  // namespace

Subscription tween(DisplayObject& target, Tween tween) {
    RunningTween added;
    added.target = share(target);
    for (const auto& property : PROPERTIES) {
        if (const auto& goal = tween.*property.goal) added.tracks.push_back({&property, *goal});
    }
    const double time = now();
    added.start = time + 1000 * std::max(0.0, tween.delay);
    added.end = added.start + 1000 * std::max(0.0, tween.time);
    added.easing = tween.easing;
    added.onComplete = std::move(tween.onComplete);

    // This comes before the new tween joins the list, or it would yield to itself.
    for (const auto& other : allTweens().snapshot()) {
        if (other->target.lock().get() == &target) other->yieldTo(added);
    }
    // When neither time nor delay is above 0 the only step runs here, and the subscription
    // returned is empty.
    if (added.end > time) return allTweens().add(std::move(added));
    added.step(time);
    return {};
}

void stopTweens(const DisplayObject& target) {
    for (const auto& running : allTweens().snapshot()) {
        // The object keeps its present values, and `onComplete` does not run.
        if (running->target.lock().get() == &target) running->live = false;
    }
}

bool tweens::running() {
    return !allTweens().snapshot().empty();
}

void tweens::step() {
    // One reading of the clock serves all, so tweens begun together stay together.
    const double time = now();
    for (const auto& running : allTweens().snapshot()) running->step(time);
}

}  // namespace rt
