#pragma once

#include <cstddef>

#include "runtime/data/bytes.h"

namespace rt {

inline constexpr std::size_t MAX_INFLATED_SIZE = std::size_t{32} << 20;

/// The zlib format (RFC 1950).
Bytes compress(ByteView bytes);

/// Throws `Error` on damaged data and on a result of more than `maxSize` bytes.
Bytes decompress(ByteView bytes, std::size_t maxSize = MAX_INFLATED_SIZE);

}  // namespace rt
