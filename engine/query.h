#pragma once

#include <string>

#include "runtime/data/value.h"

namespace engine {

/// The address with those keys added to its query. Each value is percent-encoded.
std::string withQuery(std::string_view address, const rt::Map& keys);

}  // namespace engine
