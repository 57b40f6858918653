/*
 * Inflates a module and hashes the inflated bytes, not the file; an `Error` on the way becomes an
 * empty result.
 */
#include "runtime/platform/module_loader.h"

#include "runtime/data/compression.h"
#include "runtime/data/digest.h"
#include "runtime/data/error.h"

namespace rt {

std::optional<UnpackedModule> unpackNow(ByteView file, std::size_t maxSize) {
    try {
        Bytes code = decompress(file, maxSize);
        // Taken before `code` is moved from.
        std::string digest = sha256Hex(code);
        return UnpackedModule{std::move(code), std::move(digest)};
    } catch (const Error&) {
        return std::nullopt;
    }
}

}  // namespace rt
