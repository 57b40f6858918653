#pragma once

#include <optional>
#include <string_view>

namespace rt {

/// The curves go by these same names in configurations and in `data-keys`.
enum class Easing {
    linear,
    easeInQuad,
    easeOutQuad,
    easeInOutQuad,
    easeInQuart,
    easeOutQuart,
    easeInOutQuart,
    easeOutQuint,
    easeInSine,
    easeOutSine,
    easeInOutSine,
    easeOutExpo,
    easeOutBack,
    easeOutBounce,
    easeOutElastic,
};

std::optional<Easing> easingByName(std::string_view name);
/// Maps a progress of 0 to 1 onto the curve; the ends map onto themselves.
double ease(Easing easing, double progress);

}  // namespace rt
