#pragma once

#include <string>
#include <string_view>

namespace portal {

/// Whether a new account may take the nickname: 2 to 20 characters, each of them visible or a plain space.
bool isNickname(std::string_view text);

/// The same for two nicknames that look alike: compatibility forms, case, and whatever does not show are
/// set aside.
std::string nicknameKey(std::string_view nickname);

}  // namespace portal
