#pragma once

#include <string>
#include <string_view>

namespace portal {

/// Whether a new account may take the nickname: 2 to 20 characters, each of them shown and none of them
/// hidden by another, or a plain space.
bool isNickname(std::string_view text);

/// A nickname as typed, without the spaces around it and with each run of spaces as one, which is how a page
/// shows it.
std::string tidyNickname(std::string_view typed);

/// What two nicknames that look alike share: one of these, or both. Compatibility forms, runs of spaces and
/// what does not show are set aside.
struct NicknameSkeletons {
    /// Of the letters as they are written: in small forms, the "I" that a reader takes for an "l" is an "i".
    std::string written;
    /// Of the letters in their small forms, which sets case aside.
    std::string folded;
};

NicknameSkeletons nicknameSkeletons(std::string_view nickname);

}  // namespace portal
