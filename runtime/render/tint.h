#pragma once

#include "runtime/geometry/paint.h"

namespace rt {

/// A tint moves colours towards its `rgb` by its `alpha`, and leaves their alpha as it is, as `Canvas::tint`
/// does: a brightness of 0.3 is white at 0.3, one of -0.3 black at 0.3. Alpha 0 is no tint.
inline constexpr Color NO_TINT{0, 0};

Color tintOfBrightness(double brightness);
/// `color` as the tint leaves it.
Color tinted(Color color, Color tint);
/// The one tint that moves a colour as `inner` and then `outer` do.
Color tintThrough(Color inner, Color outer);

}  // namespace rt
