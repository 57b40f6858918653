#pragma once

#include <string>
#include <string_view>

#include "runtime/data/value.h"

namespace rt {

/// The value as AMF3, compressed with zlib, in Base64. Despite the name there is no key and no secrecy.
std::string cryptObj(const Value& value);

/// Throws `Error`.
Value uncryptObj(std::string_view text);

}  // namespace rt
