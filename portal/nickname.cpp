#include "portal/nickname.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>

#include <algorithm>
#include <memory>

#include "runtime/data/error.h"
#include "runtime/data/text.h"

namespace portal {

namespace {

// The phrase "bad_nickname" tells these to the player.
constexpr std::size_t MIN_NICKNAME = 2;
constexpr std::size_t MAX_NICKNAME = 20;

constexpr char32_t BRAILLE_BLANK = U'\u2800';
constexpr char32_t DOT_ABOVE = U'\u0307';

using SpoofChecker = std::unique_ptr<USpoofChecker, decltype(&uspoof_close)>;

/// It only reads once it is made, so threads share it.
const USpoofChecker& spoofChecker() {
    static const SpoofChecker checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        SpoofChecker made(uspoof_open(&status), uspoof_close);
        // Such as the same mark twice over, which shows as one.
        uspoof_setChecks(made.get(), USPOOF_INVISIBLE, &status);
        if (U_FAILURE(status)) throw rt::Error("the nickname rules cannot start");
        return made;
    }();
    return *checker;
}

/// Controls, formatting such as a zero-width space or a change of direction, spaces other than the plain one,
/// and characters that nothing shows would let one nickname pass for another on the boards.
bool isVisible(char32_t character) {
    if (character == U' ') return true;
    const auto point = static_cast<UChar32>(character);
    switch (u_charType(point)) {
        case U_CONTROL_CHAR:
        case U_FORMAT_CHAR:
        case U_SURROGATE:
        case U_PRIVATE_USE_CHAR:
        case U_UNASSIGNED:
        case U_SPACE_SEPARATOR:
        case U_LINE_SEPARATOR:
        case U_PARAGRAPH_SEPARATOR: return false;
        default:
            return character != BRAILLE_BLANK &&
                   !u_hasBinaryProperty(point, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
    }
}

/// A mark that its letter covers, such as a dot above an "i", and marks that show as one.
bool hidesAMark(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString split = icu::Normalizer2::getNFDInstance(status)->normalize(text, status);
    for (int32_t at = 0; at + 1 < split.length(); at = split.moveIndex32(at, 1)) {
        const UChar32 next = split.char32At(split.moveIndex32(at, 1));
        if (next == DOT_ABOVE && u_hasBinaryProperty(split.char32At(at), UCHAR_SOFT_DOTTED)) return true;
    }
    return U_FAILURE(status) || uspoof_check2UnicodeString(&spoofChecker(), text, nullptr, &status) != 0;
}

std::string skeleton(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString shape;
    uspoof_getSkeletonUnicodeString(&spoofChecker(), 0, text, shape, &status);
    std::string utf8;
    return shape.toUTF8String(utf8);
}

}  // namespace

bool isNickname(std::string_view text) {
    if (!rt::isValidUtf8(text)) return false;
    const std::u32string characters = rt::toCodePoints(text);
    return characters.size() >= MIN_NICKNAME && characters.size() <= MAX_NICKNAME &&
           std::ranges::all_of(characters, isVisible) &&
           !hidesAMark(icu::UnicodeString::fromUTF8({text.data(), static_cast<int32_t>(text.size())}));
}

std::string tidyNickname(std::string_view typed) {
    std::string tidy = rt::trim(typed);
    const auto isSecondSpace = [](char one, char next) { return one == ' ' && next == ' '; };
    tidy.erase(std::unique(tidy.begin(), tidy.end(), isSecondSpace), tidy.end());
    return tidy;
}

NicknameSkeletons nicknameSkeletons(std::string_view nickname) {
    const std::string tidy = tidyNickname(nickname);
    // Only itself looks like text that is no UTF-8.
    if (!rt::isValidUtf8(tidy)) return {tidy, tidy};
    const icu::UnicodeString written =
        icu::UnicodeString::fromUTF8({tidy.data(), static_cast<int32_t>(tidy.size())});
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString folded =
        icu::Normalizer2::getNFKCCasefoldInstance(status)->normalize(written, status);
    return {skeleton(written), skeleton(folded)};
}

}  // namespace portal
