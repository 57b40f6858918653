#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "runtime/data/bytes.h"

namespace rt {

/// Two lower-case digits per byte.
std::string toHex(ByteView bytes);

/// The digest of the low byte of each UTF-16 unit of the text, as the portal computes it.
std::string md5Hex(std::string_view text);

std::string sha256Hex(ByteView bytes);

/// Twice `byteCount` digits from the system's secure generator.
std::string secureRandomHex(std::size_t byteCount);

}  // namespace rt
