/*
 * Converts between doubles and their ECMAScript text, and rounds or wraps doubles to whole
 * numbers. Writing takes the shortest digits from fmt, reduces them to bare digits and the
 * position of the point, and lays them out anew, because fmt switches to exponents at other sizes.
 * Reading trims the text, settles the special spellings first and leaves the rest to takeNumber,
 * which must then use up all of it.
 */
#include "runtime/data/number_text.h"

#include <fast_float/fast_float.h>
#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "runtime/data/text.h"

namespace rt {

namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr double INFINITE = std::numeric_limits<double>::infinity();

/// A positive number as 0.digits times ten to the power `point`.
struct Decimal {
    std::string digits;
    int point = 0;
};

// Needs a positive, finite number, since zero has no first digit to find. 0.00015 splits into "0"
// and "00015"; the joined digits start with four zeros, so the result is "15" with point 1 - 4 =
// -3, that is 0.15e-3.
Decimal shortestDecimal(double number) {
    const std::vector<std::string> parts = split(fmt::format("{}", number), "e");
    const std::vector<std::string> halves = split(parts[0], ".");
    const std::string digits = join(halves, "");
    const std::size_t first = digits.find_first_not_of('0');
    const int exponent = parts.size() > 1 ? std::stoi(parts[1]) : 0;
    return {digits.substr(first, digits.find_last_not_of('0') + 1 - first),
            static_cast<int>(halves[0].size()) - static_cast<int>(first) + exponent};
}

double hexToNumber(std::string_view digits) {
    double number = 0;
    for (const char digit : toLower(digits)) {
        const std::size_t value = std::string_view("0123456789abcdef").find(digit);
        if (value == std::string_view::npos) return NOT_A_NUMBER;
        number = number * 16 + static_cast<double>(value);
    }
    return digits.empty() ? NOT_A_NUMBER : number;
}

}  // namespace

std::string numberToText(double number) {
    if (std::isnan(number)) return "NaN";
    // Negative zero equals 0 too and loses its sign here.
    if (number == 0) return "0";
    if (number < 0) return numberToText(-number).insert(0, 1, '-');
    if (std::isinf(number)) return "Infinity";

    auto [digits, point] = shortestDecimal(number);
    // 1e21 has point 22 and becomes "1e+21", while 1e20 with point 21 is written out in full. 1e-7
    // has point -6 and becomes "1e-7".
    if (point > 21 || point <= -6) {
        if (digits.size() > 1) digits.insert(1, 1, '.');
        return fmt::format("{}e{:+}", digits, point - 1);
    }
    if (point <= 0) return fmt::format("0.{}{}", std::string(static_cast<std::size_t>(-point), '0'), digits);
    const auto wholeDigits = static_cast<std::size_t>(point);
    if (wholeDigits < digits.size()) return digits.insert(wholeDigits, 1, '.');
    return digits.append(wholeDigits - digits.size(), '0');
}

double textToNumber(std::string_view text) {
    const std::string trimmed = trim(text);
    std::string_view rest = trimmed;
    if (rest.empty()) return 0;
    if (rest == "Infinity" || rest == "+Infinity") return INFINITE;
    if (rest == "-Infinity") return -INFINITE;
    if (rest.starts_with("0x") || rest.starts_with("0X")) return hexToNumber(rest.substr(2));
    const std::optional<double> number = takeNumber(rest);
    // "12px" leaves "px" and so is not a number.
    return number && rest.empty() ? *number : NOT_A_NUMBER;
}

std::optional<double> takeNumber(std::string_view& text) {
    // The sign and the first digit are checked here: the library refuses "+" and accepts "inf" and "nan".
    const bool negative = text.starts_with('-');
    const std::string_view digits = text.substr(negative || text.starts_with('+') ? 1 : 0);
    if (digits.substr(0, 1).find_first_of("0123456789.") != 0) return std::nullopt;

    double number = 0;
    const auto [end, error] = fast_float::from_chars(digits.data(), digits.data() + digits.size(), number);
    // A number out of range is no failure: "1e999" reads as infinity.
    if (error == std::errc::invalid_argument) return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return negative ? -number : number;
}

double roundHalfUp(double number) {
    // Adding a half first would round the largest number below 0.5 up.
    const double below = std::floor(number);
    // -2.5 lies 0.5 above -3 and gives -2.
    return number - below >= 0.5 ? below + 1 : below;
}

int toInt32(double number) {
    if (!std::isfinite(number)) return 0;
    // fmod brings the value into the range of 64 bits, without which the cast would be undefined.
    // The narrowing then wraps, so 4294967295 gives -1.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(std::fmod(number, 4294967296.0)));
}

}  // namespace rt
