#pragma once

namespace game {

/// Makes the game's classes known and puts its entry class on the stage. Call it once, on a running runtime.
void start();

}  // namespace game
