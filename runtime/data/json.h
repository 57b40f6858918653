#pragma once

#include <string>
#include <string_view>

#include "runtime/data/value.h"

namespace rt {

/// Keys keep their written order. Throws `Error`.
Value parseJson(std::string_view text);

/// Compact JSON. What JSON cannot hold (undefined, not-a-number, bytes, native objects) is written as null;
/// undefined map entries are left out. Throws `Error` on a value that contains itself.
std::string toJson(const Value& value);

}  // namespace rt
