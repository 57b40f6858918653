/*
 * Chains three codecs, so that unpacking undoes the steps of packing in exactly the reverse order.
 */
#include "runtime/data/packed_object.h"

#include "runtime/data/amf3.h"
#include "runtime/data/base64.h"
#include "runtime/data/compression.h"

namespace rt {

std::string cryptObj(const Value& value) {
    return encodeBase64(compress(encodeAmf3(value)));
}

Value uncryptObj(std::string_view text) {
    return decodeAmf3(decompress(decodeBase64(text)));
}

}  // namespace rt
