#pragma once

#include "runtime/motion/easing.h"
#include "runtime/motion/schedule.h"

namespace rt {

class DisplayObject;

/// `tween(*clip, {.x = 0, .alpha = 1, .time = 0.5, .easing = Easing::easeOutQuint})`
struct Tween {
    std::optional<double> x{};
    std::optional<double> y{};
    std::optional<double> width{};
    std::optional<double> height{};
    std::optional<double> scaleX{};
    std::optional<double> scaleY{};
    std::optional<double> rotation{};
    std::optional<double> alpha{};
    std::optional<double> brightness{};
    /// Seconds. With neither time nor delay the values are set, and `onComplete` runs, at once.
    double time = 0;
    double delay = 0;
    Easing easing = Easing::easeOutExpo;
    Callback onComplete{};
};

/// Takes its properties over from the target's tweens that overlap it in time; a tween left with no property
/// ends without completing. A tween also ends with its target, so one without `onComplete` may be detached.
Subscription tween(DisplayObject& target, Tween tween);
void stopTweens(const DisplayObject& target);

/// The loop's side of the above.
namespace tweens {
bool running();
void step();
}  // namespace tweens

}  // namespace rt
