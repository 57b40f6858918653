#pragma once

#include <string_view>

namespace engine {

struct EngineActions {
    /// The command that opens the sign-in dialog by itself.
    static constexpr std::string_view LOGIN = "engine_action_login";
    /// The value of the avatar command's refusals.
    static constexpr std::string_view SAVE_AVATAR = "engine_save_avatar";
};

}  // namespace engine
