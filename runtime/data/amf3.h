#pragma once

#include "runtime/data/value.h"

namespace rt {

/// Native objects are written as null. Throws `Error` on a value that contains itself.
Bytes encodeAmf3(const Value& value);

/// Reads one value from the start of the bytes. Typed objects and arrays with named entries become maps.
/// Throws `Error`, also on a value that contains itself or that its references would blow up.
Value decodeAmf3(ByteView bytes);

}  // namespace rt
