#pragma once

#include <cstddef>
#include <string>

#include "runtime/data/bytes.h"

// Big-endian fields, as all of AMF has them.
namespace rt {

/// Throws `Error` rather than read past the end.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : rest_(bytes) {}

    ByteView readBytes(std::size_t count);
    std::uint8_t readByte() { return readBytes(1)[0]; }
    /// A field of up to four bytes.
    std::uint32_t readUnsigned(std::size_t byteCount);
    double readDouble();
    std::string readUtf8(std::size_t byteCount);

private:
    ByteView rest_;
};

void appendBytes(Bytes& out, ByteView bytes);
/// Throws `Error` when the number does not fit into a field of that many bytes, at most four.
void appendUnsigned(Bytes& out, std::uint64_t number, std::size_t byteCount);
void appendDouble(Bytes& out, double number);

}  // namespace rt
