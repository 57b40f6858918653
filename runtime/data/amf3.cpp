/*
 * Each call starts with empty reference tables, and each decoding with a fresh budget, so nothing
 * carries over between calls.
 */
#include "runtime/data/amf3.h"

#include "runtime/data/amf/amf3_reader.h"
#include "runtime/data/amf/amf3_writer.h"

namespace rt {

Bytes encodeAmf3(const Value& value) {
    Bytes bytes;
    Amf3Writer(bytes).write(value);
    return bytes;
}

Value decodeAmf3(ByteView bytes) {
    ByteReader in(bytes);
    ReadBudget budget;
    return Amf3Reader(in, budget).read();
}

}  // namespace rt
