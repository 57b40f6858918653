#pragma once

#include "engine/events/value_event.h"

namespace engine {

/// Raised on a gateway. The type names the call, and the value is the server's whole reply.
class RemotingEngineEvent : public ValueEvent {
public:
    /// No reply came. The value is the call's reply type after a fault, else a diagnostic text.
    static constexpr std::string_view ERROR = "remoting_error";

    using ValueEvent::ValueEvent;
};

struct RemotingUserEvent : RemotingEngineEvent {
    static constexpr std::string_view GET_USER_PROFILE_BY_SESSION = "get_user_profile_by_session";
    static constexpr std::string_view GET_USER_PROFILE_BY_HASH = "get_user_profile_by_hash";
    static constexpr std::string_view GET_USER_PROFILE_BY_LOGIN = "get_user_profile_by_login";
    static constexpr std::string_view USER_LOGOUT = "user_logout";
};

struct RemotingGameEvent : RemotingEngineEvent {
    static constexpr std::string_view SEND_SET = "send_set";
    static constexpr std::string_view SEND_GALLERY = "send_gallery";
    static constexpr std::string_view SEND_URL_TO_FRIENDS = "send_url_to_freinds";
    static constexpr std::string_view SEND_LEVEL = "send_level";
    static constexpr std::string_view RATE_LEVEL = "rate_level";
    static constexpr std::string_view SAVE_AVATAR = "save_avatar";
    static constexpr std::string_view SUBMIT_SCORE = "submit_score";
    static constexpr std::string_view GET_LEADER_BOARD_INFO = "get_leader_board_info";
    static constexpr std::string_view GET_SET = "get_set";
    static constexpr std::string_view GET_LEVEL = "get_level";
    static constexpr std::string_view GET_AVATAR = "get_avatar";
    static constexpr std::string_view GET_CHALLENGE = "get_challenge";
    static constexpr std::string_view GET_SCORE = "get_score";
    static constexpr std::string_view GET_ACHIVMENTS = "get_achovments";
    static constexpr std::string_view GET_FRIENDS_ACHIVMENTS = "get_friends_achovments";
    static constexpr std::string_view TAKE_ACHIVMENTS = "take_achovments";
};

}  // namespace engine
