#pragma once

#include "runtime/data/codecs.h"

namespace host {

/// Made of pugixml, zlib and OpenSSL. Safe to use from several threads.
std::unique_ptr<rt::Codecs> makeNativeCodecs();
/// Backs the runtime's data formats with them.
void installNativeCodecs();

}  // namespace host
