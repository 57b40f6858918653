#pragma once

#include "tests/app/monkey/dice.h"

namespace support {

/// One of the facade's commands with its arguments, which are wrong about one time in three.
rt::List anyCommand(Dice& dice);

}  // namespace support
