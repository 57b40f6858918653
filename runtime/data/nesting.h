#pragma once

#include <cstddef>

#include "runtime/data/error.h"

namespace rt {

/// The readers and writers recurse, so nesting is bounded well within the smallest stack we run on.
inline constexpr std::size_t MAX_DEPTH = 100;

inline void checkDepth(std::size_t depth) {
    if (depth > MAX_DEPTH) throw Error("the data is nested too deeply");
}

}  // namespace rt
