#pragma once

namespace host {

/// Backs the runtime's data formats with pugixml, zlib and OpenSSL. Safe to use from several threads.
void installNativeCodecs();

}  // namespace host
