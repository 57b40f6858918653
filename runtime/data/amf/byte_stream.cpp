/*
 * Reads and writes the big-endian fields that the AMF code is built on. Each read goes through
 * `readBytes`, which checks the length and moves the cursor; the append functions add to the end
 * of a growing buffer.
 */
#include "runtime/data/amf/byte_stream.h"

#include <cstring>

#include "runtime/data/error.h"
#include "runtime/data/text.h"

namespace rt {

// The check comes first, so a failed read leaves the cursor where it was. The result points into
// the input and must not outlive it.
ByteView ByteReader::readBytes(std::size_t count) {
    if (count > rest_.size()) throw Error("the data is cut short");
    const ByteView bytes = rest_.first(count);
    rest_ = rest_.subspan(count);
    return bytes;
}

std::uint32_t ByteReader::readUnsigned(std::size_t byteCount) {
    std::uint32_t number = 0;
    for (const std::uint8_t byte : readBytes(byteCount)) number = number << 8 | byte;
    return number;
}

double ByteReader::readDouble() {
    // A separate statement makes sure that the high half is read first.
    const std::uint64_t high = readUnsigned(4);
    const std::uint64_t bits = high << 32 | readUnsigned(4);
    double number = 0;
    std::memcpy(&number, &bits, sizeof number);
    return number;
}

std::string ByteReader::readUtf8(std::size_t byteCount) {
    const std::string_view text = asText(readBytes(byteCount));
    if (!isValidUtf8(text)) throw Error("a text is not UTF-8");
    return std::string(text);
}

void appendBytes(Bytes& out, ByteView bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
}

void appendUnsigned(Bytes& out, std::uint64_t number, std::size_t byteCount) {
    // 70000 in two bytes leaves 1 after the shift and is refused.
    if (number >> (8 * byteCount) != 0) throw Error("the data is too large for its format");
    while (byteCount-- > 0) out.push_back(static_cast<std::uint8_t>(number >> (8 * byteCount)));
}

// Copies the bit pattern unconverted, and writes it as two halves because `appendUnsigned` takes
// at most four bytes.
void appendDouble(Bytes& out, double number) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &number, sizeof bits);
    appendUnsigned(out, bits >> 32, 4);
    appendUnsigned(out, bits & 0xFFFFFFFF, 4);
}

}  // namespace rt
