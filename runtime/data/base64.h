#pragma once

#include <string>
#include <string_view>

#include "runtime/data/bytes.h"

namespace rt {

/// RFC 4648, padded, without line breaks.
std::string encodeBase64(ByteView bytes);

/// Throws `Error`.
Bytes decodeBase64(std::string_view text);

}  // namespace rt
