/*
 * Converts by passing bits through a small buffer: encoding adds eight and takes out six, decoding
 * adds six and takes out eight. Bits already used stay above the rest until they are masked, cast
 * or shifted away.
 */
#include "runtime/data/base64.h"

#include "runtime/data/error.h"

namespace rt {

namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string encodeBase64(ByteView bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const std::uint8_t byte : bytes) {
        bits = bits << 8 | byte;
        for (bitCount += 8; bitCount >= 6; bitCount -= 6) text += ALPHABET[bits >> (bitCount - 6) & 0x3F];
    }
    // Fills the last 2 or 4 bits with zeros on the right. The byte 0x4D gives "T", leaves 01,
    // which becomes 010000 or "Q", and ends as "TQ==".
    if (bitCount > 0) text += ALPHABET[bits << (6 - bitCount) & 0x3F];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

Bytes decodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) throw Error("malformed Base64: the text is cut short");
    // Removes at most two signs; a third remains and fails the alphabet lookup.
    for (int i = 0; i < 2 && text.ends_with('='); ++i) text.remove_suffix(1);

    Bytes bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char digit : text) {
        const std::size_t value = ALPHABET.find(digit);
        if (value == std::string_view::npos)
            throw Error("malformed Base64: a character outside the alphabet");
        bits = bits << 6 | static_cast<std::uint32_t>(value);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes.push_back(static_cast<std::uint8_t>(bits >> bitCount));
        }
    }
    return bytes;
}

}  // namespace rt
