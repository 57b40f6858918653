#include "runtime/render/tint.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

std::uint32_t channelOf(std::uint32_t rgb, int shift) {
    return rgb >> shift & 0xFF;
}

/// Each channel as `mix` makes it of the two colours' channels.
template <typename Mix>
std::uint32_t mixed(std::uint32_t first, std::uint32_t second, Mix mix) {
    std::uint32_t rgb = 0;
    for (const int shift : {16, 8, 0}) {
        const double channel =
            std::clamp(std::round(mix(channelOf(first, shift), channelOf(second, shift))), 0.0, 255.0);
        rgb |= static_cast<std::uint32_t>(channel) << shift;
    }
    return rgb;
}

}  // namespace

Color tintOfBrightness(double brightness) {
    return {brightness > 0 ? 0xFFFFFFU : 0U, std::min(std::abs(brightness), 1.0)};
}

Color tinted(Color color, Color tint) {
    const double by = tint.alpha;
    return {mixed(color.rgb, tint.rgb, [by](double own, double toward) { return own + (toward - own) * by; }),
            color.alpha};
}

Color tintThrough(Color inner, Color outer) {
    // A colour c becomes (1 - o)((1 - i) c + i I) + o O: towards one colour by 1 - (1 - i)(1 - o).
    const double by = 1 - (1 - inner.alpha) * (1 - outer.alpha);
    if (by <= 0) return NO_TINT;
    return {mixed(inner.rgb, outer.rgb,
                  [&](double first, double second) {
                      return ((1 - outer.alpha) * inner.alpha * first + outer.alpha * second) / by;
                  }),
            by};
}

}  // namespace rt
