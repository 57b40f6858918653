#pragma once

#include <map>
#include <string>

#include "runtime/data/bytes.h"

namespace rt {

/// The files of a folder as the build packs them (tools/embed.py), by name. The views point into `bundle`.
/// Throws `Error` when it is malformed.
std::map<std::string, ByteView> readBundle(ByteView bundle);

}  // namespace rt
