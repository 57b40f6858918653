#pragma once

#include "runtime/events/subscription.h"

namespace game {

/// While the handle lasts, the level screen of `level` is painted ahead as it will look once built, so that
/// the gate into it need not wait for its pictures.
rt::Subscription expectLevel(int level);

}  // namespace game
