/*
 * Forwards to the installed codecs, so both calls throw until some are installed.
 */
#include "runtime/data/compression.h"

#include "runtime/data/codecs.h"

namespace rt {

Bytes compress(ByteView bytes) {
    return codecs().compress(bytes);
}

Bytes decompress(ByteView bytes, std::size_t maxSize) {
    return codecs().decompress(bytes, maxSize);
}

}  // namespace rt
