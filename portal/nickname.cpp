#include "portal/nickname.h"

#include <utf8proc.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "runtime/data/text.h"

namespace portal {

namespace {

// The phrase "bad_nickname" tells these to the player.
constexpr std::size_t MIN_NICKNAME = 2;
constexpr std::size_t MAX_NICKNAME = 20;

/// Controls, formatting such as a zero-width space or a change of direction, spaces other than the plain one,
/// and characters that nothing shows would let one nickname pass for another on the boards.
bool isVisible(char32_t character) {
    if (character == U' ') return true;
    const utf8proc_property_t* property = utf8proc_get_property(static_cast<utf8proc_int32_t>(character));
    switch (property->category) {
        case UTF8PROC_CATEGORY_CC:
        case UTF8PROC_CATEGORY_CF:
        case UTF8PROC_CATEGORY_CS:
        case UTF8PROC_CATEGORY_CO:
        case UTF8PROC_CATEGORY_CN:
        case UTF8PROC_CATEGORY_ZS:
        case UTF8PROC_CATEGORY_ZL:
        case UTF8PROC_CATEGORY_ZP: return false;
        default: return !property->ignorable;
    }
}

}  // namespace

bool isNickname(std::string_view text) {
    if (!rt::isValidUtf8(text)) return false;
    const std::u32string characters = rt::toCodePoints(text);
    return characters.size() >= MIN_NICKNAME && characters.size() <= MAX_NICKNAME &&
           std::ranges::all_of(characters, isVisible);
}

std::string nicknameKey(std::string_view nickname) {
    utf8proc_uint8_t* mapped = nullptr;
    const utf8proc_ssize_t length =
        utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(nickname.data()),
                     static_cast<utf8proc_ssize_t>(nickname.size()), &mapped,
                     static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPAT | UTF8PROC_COMPOSE |
                                                    UTF8PROC_CASEFOLD | UTF8PROC_IGNORE));
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owner(mapped, std::free);
    // Only text that is no UTF-8 fails, and only itself looks like that.
    if (length < 0) return std::string(nickname);
    return {reinterpret_cast<const char*>(mapped), static_cast<std::size_t>(length)};
}

}  // namespace portal
