/*
 * Handles text as UTF-8 bytes: decoding, repair, splitting, trimming, letter case and percent
 * encoding. One decoder, takeCodePoint, decides what is well formed, and validation, repair and
 * the UTF-16 conversion all build on it. Malformed bytes become replacement characters rather than
 * errors. The search and case functions work on plain bytes, which suits UTF-8 because no byte of
 * a multi-byte character looks like ASCII.
 */
#include "runtime/data/text.h"

#include <algorithm>
#include <optional>

#include "runtime/data/digest.h"

namespace rt {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";

// Surrogates, 0xD800 to 0xDFFF, are halves of UTF-16 pairs and no characters of their own.
bool isScalar(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

std::size_t utf8Length(char32_t code) {
    return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
}

/// Moves past one character, or past one byte when that starts no well-formed character.
std::optional<char32_t> takeCodePoint(std::string_view& text) {
    // The text must not be empty. The cast matters where char is signed, as bytes from 0x80 up
    // would turn into huge codes.
    const char32_t lead = static_cast<std::uint8_t>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    const std::size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (lead < 0xC0 || lead >= 0xF8 || text.size() < following) return std::nullopt;
    // Keeps the payload bits of the lead byte: five, four or three for one, two or three following
    // bytes. C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
    char32_t code = lead & (0x3Fu >> following);
    for (const std::uint8_t byte : asBytes(text.substr(0, following))) {
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        code = code << 6 | (byte & 0x3Fu);
    }
    // The length check refuses overlong forms: C0 80 decodes to 0, which needs one byte, not two.
    // After a failure only the lead byte is gone, so the next call starts at the byte behind it.
    if (!isScalar(code) || utf8Length(code) != following + 1) return std::nullopt;
    text.remove_prefix(following);
    return code;
}

std::string shiftLetters(std::string_view text, char fromA, char toA) {
    std::string shifted(text);
    for (char& c : shifted) {
        // Only the 26 ASCII letters change; bytes of other characters fall outside the range.
        if (c >= fromA && c < fromA + 26) c = static_cast<char>(c - fromA + toA);
    }
    return shifted;
}

}  // namespace

std::u32string toCodePoints(std::string_view utf8) {
    std::u32string codes;
    while (!utf8.empty()) codes += takeCodePoint(utf8).value_or(REPLACEMENT);
    return codes;
}

std::string toUtf8(std::u32string_view codePoints) {
    constexpr char32_t LEAD_BITS[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (char32_t code : codePoints) {
        if (!isScalar(code)) code = REPLACEMENT;
        std::size_t following = utf8Length(code) - 1;
        // U+20AC has two following bytes: 0xE0 | 0x20AC >> 12 gives E2, and the loop adds 82 and
        // AC.
        text += static_cast<char>(LEAD_BITS[following] | code >> (6 * following));
        while (following-- > 0) text += static_cast<char>(0x80 | (code >> (6 * following) & 0x3F));
    }
    return text;
}

bool isValidUtf8(std::string_view text) {
    while (!text.empty()) {
        // Most text is ASCII, which needs no decoding.
        const auto ascii = std::find_if(text.begin(), text.end(), [](char c) { return (c & 0x80) != 0; });
        text.remove_prefix(static_cast<std::size_t>(ascii - text.begin()));
        if (!text.empty() && !takeCodePoint(text)) return false;
    }
    return true;
}

std::string toValidUtf8(std::string_view text) {
    return isValidUtf8(text) ? std::string(text) : toUtf8(toCodePoints(text));
}

Bytes utf16LowBytes(std::string_view utf8) {
    Bytes bytes;
    for (const char32_t code : toCodePoints(utf8)) {
        // A character beyond 0xFFFF is two units in UTF-16, and the low byte of the first is these
        // upper bits. U+1F600 is D83D DE00 and gives 3D 00.
        if (code >= 0x10000) bytes.push_back(static_cast<std::uint8_t>((code - 0x10000) >> 10));
        bytes.push_back(static_cast<std::uint8_t>(code));
    }
    return bytes;
}

// Gives at least one piece and keeps empty ones: "a,,b" at "," gives "a", "" and "b". An empty
// separator leaves the text whole, where searching for it would never advance.
std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    while (!separator.empty()) {
        const std::size_t end = text.find(separator);
        if (end == std::string_view::npos) break;
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) text += separator;
        text += pieces[i];
    }
    return text;
}

std::string trim(std::string_view text) {
    // In blank text nothing is found, and min() turns npos into the full size. The next search
    // then gives npos + 1 = 0, an empty result.
    text.remove_prefix(std::min(text.find_first_not_of(WHITE_SPACE), text.size()));
    return std::string(text.substr(0, text.find_last_not_of(WHITE_SPACE) + 1));
}

// Replacements are not searched again, so `to` may contain `from`.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return join(split(text, from), to);
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string toUpper(std::string_view text) {
    return shiftLetters(text, 'a', 'A');
}

std::string toLower(std::string_view text) {
    return shiftLetters(text, 'A', 'a');
}

std::string percentEncode(std::string_view text) {
    constexpr std::string_view PLAIN = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.~";
    std::string encoded;
    for (const char& c : text) {
        const std::string_view byte(&c, 1);
        // Works byte by byte, so "é" becomes "%C3%A9".
        encoded += contains(PLAIN, byte) ? std::string(byte) : '%' + toUpper(toHex(asBytes(byte)));
    }
    return encoded;
}

}  // namespace rt
