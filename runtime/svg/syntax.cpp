/*
 * Turns the text of attributes into numbers, colours, matrices, keyframes and frame labels, and
 * throws an error that quotes the text when it does not fit. Lists are cut apart by `pieces` and
 * `pair`, and the numbers in them go through `Scanner`, which eats its view of the text from the
 * front. `readNumber` demands that one number fills the text, and fractions, key values and frame
 * numbers are built on it. The scanner keeps only a view, so the text must outlive it.
 */
#include "runtime/svg/syntax.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "runtime/data/error.h"
#include "runtime/data/number_text.h"
#include "runtime/data/text.h"

namespace rt::svg {
namespace {

// Bounds the size of what `Scanner::number` accepts, which also lets `readFrameNumber` convert to
// int without overflow.
constexpr double LARGEST_NUMBER = 1e6;

// Quotes at most the first 40 bytes, so a long attribute does not flood the message.
[[noreturn]] void refuse(std::string_view kind, std::string_view text) {
    throw Error("\"" + std::string(text.substr(0, 40)) + "\" is not " + std::string(kind));
}

// Empty pieces vanish after trimming, so a trailing or doubled separator does no harm: "a; ;b;"
// cut at ";" gives a and b.
std::vector<std::string> pieces(std::string_view text, std::string_view separator) {
    std::vector<std::string> found;
    for (const auto& piece : split(text, separator)) {
        if (auto trimmed = trim(piece); !trimmed.empty()) found.push_back(std::move(trimmed));
    }
    return found;
}

std::pair<std::string, std::string> pair(std::string_view text, std::string_view separator) {
    const auto both = pieces(text, separator);
    if (both.size() != 2) refuse("a pair joined by " + std::string(separator), text);
    return {both[0], both[1]};
}

// The count of numbers is part of the match, so a known name with a wrong count ends in the same
// error as an unknown name.
Matrix transformStep(std::string_view name, const std::vector<double>& v) {
    const auto slope = [&] { return std::tan(v[0] * std::numbers::pi / 180); };
    const std::size_t count = v.size();
    if (name == "matrix" && count == 6) return {v[0], v[1], v[2], v[3], v[4], v[5]};
    if (name == "translate" && (count == 1 || count == 2))
        return Matrix::translation(v[0], count == 2 ? v[1] : 0);
    // With a single number `front` and `back` are the same element, which scales both axes alike.
    if (name == "scale" && (count == 1 || count == 2)) return Matrix::scaling(v.front(), v.back());
    if (name == "rotate" && count == 1) return Matrix::rotation(v[0]);
    if (name == "rotate" && count == 3) {
        // Turns about the point (v[1], v[2]): the rightmost matrix acts first and brings that
        // point to the origin, and the leftmost takes it back.
        return Matrix::translation(v[1], v[2]) * Matrix::rotation(v[0]) * Matrix::translation(-v[1], -v[2]);
    }
    if (name == "skewX" && count == 1) return {1, 0, slope(), 1, 0, 0};
    if (name == "skewY" && count == 1) return {1, slope(), 0, 1, 0, 0};
    refuse("a transform with that many numbers", name);
}

void setKeyValue(Keyframe& key, const std::string& name, const std::string& value) {
    // "scale" stands here twice, once for each axis, so the loop below must run on after a match
    // instead of stopping at the first.
    constexpr std::pair<std::string_view, double Pose::*> VALUES[] = {
        {"x", &Pose::x},
        {"y", &Pose::y},
        {"scale", &Pose::scaleX},
        {"scale", &Pose::scaleY},
        {"scaleX", &Pose::scaleX},
        {"scaleY", &Pose::scaleY},
        {"rotation", &Pose::rotation},
        {"alpha", &Pose::alpha},
    };
    if (name == "ease") {
        const auto easing = easingByName(value);
        if (!easing) refuse("an easing curve", value);
        key.easing = *easing;
        return;
    }
    bool known = false;
    for (const auto& [valueName, member] : VALUES) {
        if (valueName != name) continue;
        key.pose.*member = readNumber(value);
        known = true;
    }
    if (!known) refuse("something that keys can move", name);
}

}  // namespace

// Skips blanks and commas even when more text follows, so the other methods call it first to reach
// the next character that counts. When nothing else is left, `find_first_not_of` gives npos, which
// `min` turns into the whole length.
bool Scanner::atEnd() {
    rest_.remove_prefix(std::min(rest_.find_first_not_of(" ,\t\r\n"), rest_.size()));
    return rest_.empty();
}

bool Scanner::atNumber() {
    return !atEnd() && std::string_view("0123456789+-.").find(rest_.front()) != std::string_view::npos;
}

double Scanner::number() {
    const auto value = atNumber() ? takeNumber(rest_) : std::nullopt;
    // Written as a negated `<=` so that NaN, which fails every comparison, is refused too.
    if (!value || !(std::abs(*value) <= LARGEST_NUMBER)) refuse("a number", rest_);
    return *value;
}

Point Scanner::point() {
    const double x = number();
    return {x, number()};
}

char Scanner::character() {
    if (atEnd()) throw Error("an attribute ends too early");
    const char first = rest_.front();
    rest_.remove_prefix(1);
    return first;
}

double readNumber(std::string_view text) {
    Scanner scanner(text);
    const double number = scanner.number();
    // Whatever follows the number, as in "12px", is an error; trailing blanks are not.
    if (!scanner.atEnd()) refuse("a number without a unit", text);
    return number;
}

double readFraction(std::string_view text) {
    return text.ends_with('%') ? readNumber(text.substr(0, text.size() - 1)) / 100 : readNumber(text);
}

std::vector<double> readNumbers(std::string_view text) {
    std::vector<double> numbers;
    for (Scanner scanner(text); !scanner.atEnd();) numbers.push_back(scanner.number());
    return numbers;
}

Color readColor(std::string_view text) {
    std::uint32_t rgb = 0;
    const char* end = text.data() + text.size();
    // The tests run from left to right, so parsing starts past the "#" only once it is known to be
    // there. The pointer must reach the end, or a letter that is no hex digit would cut the colour
    // short unnoticed.
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7) ||
        std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
        refuse("a colour such as #rgb or #rrggbb", text);
    }
    // Spreads the three digits out and doubles each one: 0xABC becomes 0xA0B0C, and times 0x11
    // that is 0xAABBCC.
    if (text.size() == 4) rgb = ((rgb & 0xF00) << 8 | (rgb & 0xF0) << 4 | (rgb & 0xF)) * 0x11;
    return {rgb};
}

std::string readReference(std::string_view text) {
    if (!text.starts_with("url(#") || !text.ends_with(')')) refuse("a reference such as url(#id)", text);
    // Drops the five characters of "url(#" and the closing bracket, six in all.
    return std::string(text.substr(5, text.size() - 6));
}

Matrix readTransform(std::string_view text) {
    Matrix matrix;
    for (const auto& step : pieces(text, ")")) {
        // Cutting at ")" leaves a comma between two transforms at the head of the later one:
        // "translate(1), scale(2)" gives "translate(1" and ", scale(2".
        const auto [name, numbers] = pair(step.starts_with(',') ? step.substr(1) : step, "(");
        // Multiplying on the right makes the last transform in the list act on a point first, as
        // SVG asks.
        matrix = matrix * transformStep(name, readNumbers(numbers));
    }
    return matrix;
}

std::vector<Keyframe> readKeys(std::string_view text) {
    std::vector<Keyframe> keys;
    for (const auto& entry : pieces(text, ";")) {
        const std::size_t colon = entry.find(':');
        if (colon == std::string::npos) refuse("a key such as 1: x=0", entry);
        // A key starts from the pose of the key before it and names only what changes: in "1: x=5
        // alpha=0; 10: x=50" the second key still has alpha 0. The easing is not carried over.
        Keyframe key{readFrameNumber(entry.substr(0, colon)), keys.empty() ? Pose{} : keys.back().pose};
        // Frames must strictly rise, so a repeated frame is refused as well.
        if (!keys.empty() && key.frame <= keys.back().frame) refuse("later than the key before it", entry);
        // Settings are cut at blanks before they are cut at "=", so "x = 0" is refused where "x=0"
        // is read.
        for (const auto& setting : pieces(entry.substr(colon + 1), " ")) {
            const auto [name, value] = pair(setting, "=");
            setKeyValue(key, name, value);
        }
        keys.push_back(key);
    }
    return keys;
}

std::vector<FrameLabel> readLabels(std::string_view text) {
    std::vector<FrameLabel> labels;
    for (const auto& entry : pieces(text, " ")) {
        const auto [name, frame] = pair(entry, ":");
        labels.push_back({readFrameNumber(frame), name});
    }
    return labels;
}

// Frames count from 1 and must be whole: "2.5" and "0" are refused.
int readFrameNumber(std::string_view text) {
    const double number = readNumber(text);
    if (number < 1 || number != std::floor(number)) refuse("a frame number", text);
    return static_cast<int>(number);
}

}  // namespace rt::svg
