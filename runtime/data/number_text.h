#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rt {

/// Number::toString of ECMA-262: the shortest text that reads back the same ("0.5", "1e+21", "NaN").
std::string numberToText(double number);

/// ToNumber of ECMA-262: blank text gives 0, "0x1F" 31, anything that is no number not-a-number.
double textToNumber(std::string_view text);

/// Reads the decimal number at the very start of `text` and moves `text` past it ("1.5-2" leaves "-2").
std::optional<double> takeNumber(std::string_view& text);

/// Math.round of ECMA-262: halves go towards positive infinity.
double roundHalfUp(double number);

/// ToInt32 of ECMA-262: truncates and wraps; not-a-number and the infinities give 0.
int toInt32(double number);

}  // namespace rt
