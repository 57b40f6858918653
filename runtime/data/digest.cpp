/*
 * Gives digests and random bytes from the installed codecs as lowercase hex text.
 */
#include "runtime/data/digest.h"

#include "runtime/data/codecs.h"
#include "runtime/data/text.h"

namespace rt {

// Two digits a byte, high half first: 0xA5 becomes "a5".
std::string toHex(ByteView bytes) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : bytes) {
        text += DIGITS[byte >> 4];
        text += DIGITS[byte & 0x0F];
    }
    return text;
}

std::string md5Hex(std::string_view text) {
    // Hashes the output of `utf16LowBytes`, not the text's own bytes.
    return toHex(codecs().md5(utf16LowBytes(text)));
}

std::string sha256Hex(ByteView bytes) {
    return toHex(codecs().sha256(bytes));
}

std::string secureRandomHex(std::size_t byteCount) {
    return toHex(codecs().secureRandomBytes(byteCount));
}

}  // namespace rt
