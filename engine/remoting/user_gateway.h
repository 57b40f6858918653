/*
 * Declares the client of the user service with its codes and keys; its calls return nothing, and
 * their results arrive as events.
 */
#pragma once

#include "engine/remoting/remoting_engine_gateway.h"

namespace engine {

/// The user service. Its reply types are those of `RemotingUserEvent`.
class UserGateway final : public RemotingEngineGateway {
public:
    // The base class has the same value as `GAME_NOT_EXIST`, so one switch cannot have a case for
    // both.
    static constexpr int UNKNOWN_ERROR = 4;
    static constexpr int FIELDS_ERROR = 6;
    static constexpr int SESSION_HASH_ERROR = 7;

    static constexpr std::string_view USER_SESSION_ID = "user_session_id";
    static constexpr std::string_view USER_PROFILE = "user_profile";

    static constexpr std::string_view NAME = "name";
    static constexpr std::string_view SURNAME = "surname";
    // Also the key under which `getUserProfileByLogin` finds the name that it signs.
    static constexpr std::string_view NICKNAME = "nickname";
    static constexpr std::string_view EMAIL = "email";
    static constexpr std::string_view AVATAR = "avatar";
    static constexpr std::string_view FRIENDS = "friends";
    static constexpr std::string_view ACHIVMENTS = "achivments";
    static constexpr std::string_view FAVORITES = "favorites";
    static constexpr std::string_view LEVEL = "level";
    static constexpr std::string_view EXPERIENCE = "experience";
    // The prefix is there because an identifier cannot begin with a digit; the key is the bare
    // size.
    static constexpr std::string_view AVATAR_40x40 = "40x40";
    static constexpr std::string_view AVATAR_160x160 = "160x160";
    static constexpr std::string_view AVATAR_160x280 = "160x280";

    explicit UserGateway(const Text& address = std::nullopt);

    // Site, session and game info are taken from `EngineGlobal` at the moment of the call.
    void getUserProfileBySession();
    /// The fields are "nickname" and "password".
    void getUserProfileByLogin(const rt::Value& fields);
    void getUserProfileByHash();
    void userLogout();
};

}  // namespace engine
