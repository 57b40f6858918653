#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/data/bytes.h"

namespace rt {

/// Each malformed byte becomes U+FFFD.
std::u32string toCodePoints(std::string_view utf8);
std::string toUtf8(std::u32string_view codePoints);
bool isValidUtf8(std::string_view text);
/// The text with each malformed byte replaced by U+FFFD.
std::string toValidUtf8(std::string_view text);
/// The low byte of each UTF-16 code unit of the text.
Bytes utf16LowBytes(std::string_view utf8);

/// Keeps empty pieces, so the empty text gives one empty piece.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
/// Without the ASCII white space at either end.
std::string trim(std::string_view text);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
bool contains(std::string_view text, std::string_view part);

/// Only ASCII letters change.
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

/// Escapes every byte but letters, digits and "-_.~".
std::string percentEncode(std::string_view text);

}  // namespace rt
