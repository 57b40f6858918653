/*
 * Turns even progress into eased progress through a table of curves indexed by `Easing`. The
 * accelerating shapes and the bounce are written out, and the `out` and `inOut` templates derive
 * the others by mirroring. `ease` answers both ends itself, so a curve need not meet them exactly:
 * `exponential(0)` is about 0.001.
 */
#include "runtime/motion/easing.h"

#include <cmath>
#include <numbers>

namespace rt {
namespace {

using Curve = double (*)(double);
constexpr double PI = std::numbers::pi;

template <int Power>
double power(double t) {
    return std::pow(t, Power);
}
double sine(double t) {
    return 1 - std::cos(t * PI / 2);
}
double exponential(double t) {
    return std::exp2(10 * (t - 1));
}
double back(double t) {
    constexpr double OVERSHOOT = 1.70158;
    // This dips below 0 first, to about -0.088 at 0.5, so its mirrored form passes 1 before it
    // settles.
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}
double elastic(double t) {
    constexpr double PERIOD = 0.3;
    return exponential(t) * std::cos((t - 1) * 2 * PI / PERIOD);
}

/// A fall, then three rebounds, each half as long as the one before.
double bounceOut(double t) {
    const double time = t * 2.75;
    if (time < 1) return time * time;
    const double halfLength = time < 2 ? 0.5 : time < 2.5 ? 0.25 : 0.125;
    // Measured from the middle of the present rebound, at 1.5, 2.25 or 2.625. A `t` of 0.6 gives a
    // time of 1.65, which is 0.15 past the middle, and so 1 - 0.25 + 0.0225 = 0.7725.
    const double fromPeak = time - (3 - 3 * halfLength);
    return 1 - halfLength * halfLength + fromPeak * fromPeak;
}

template <Curve In>
double out(double t) {
    return 1 - In(1 - t);
}
template <Curve In>
double inOut(double t) {
    return t < 0.5 ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

struct NamedCurve {
    std::string_view name;
    Curve curve;
};

// In the order of `Easing`.
constexpr NamedCurve CURVES[] = {
    {"linear", power<1>},
    {"easeInQuad", power<2>},
    {"easeOutQuad", out<power<2>>},
    {"easeInOutQuad", inOut<power<2>>},
    {"easeInQuart", power<4>},
    {"easeOutQuart", out<power<4>>},
    {"easeInOutQuart", inOut<power<4>>},
    {"easeOutQuint", out<power<5>>},
    {"easeInSine", sine},
    {"easeOutSine", out<sine>},
    {"easeInOutSine", inOut<sine>},
    {"easeOutExpo", out<exponential>},
    {"easeOutBack", out<back>},
    {"easeOutBounce", bounceOut},
    {"easeOutElastic", out<elastic>},
};

}  // namespace

std::optional<Easing> easingByName(std::string_view name) {
    for (const auto& entry : CURVES) {
        // The place in the table becomes the enum value, so a curve added to one list must go at
        // the same place in the other.
        if (entry.name == name) return static_cast<Easing>(&entry - CURVES);
    }
    return std::nullopt;
}

double ease(Easing easing, double progress) {
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    return CURVES[static_cast<int>(easing)].curve(progress);
}

}  // namespace rt
