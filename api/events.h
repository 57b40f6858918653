#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "api/message.h"
#include "runtime/events/event.h"

namespace api {

class VerimondApiEvent : public rt::Event {
public:
    static constexpr std::string_view API_INITIALISED = "event_api_initialised";
    static constexpr std::string_view LANGUAGE_ON_CHANGE = "event_language_on_change";
    static constexpr std::string_view MUSIC_ON_CHANGE = "event_music_on_change";
    static constexpr std::string_view SOUND_ON_CHANGE = "event_sound_on_change";
    static constexpr std::string_view MEDALS_ON_CHANGE = "event_medals_on_change";
    static constexpr std::string_view CURRENT_SET_ON_DATA = "event_current_set_on_data";
    static constexpr std::string_view CURRENT_LEVEL_ON_DATA = "event_current_level_on_data";
    static constexpr std::string_view CURRENT_AVATAR_ON_DATA = "event_current_avatar_on_data";
    static constexpr std::string_view MEDALS_ON_DATA = "event_medals_on_data";
    static constexpr std::string_view SEND_AVATAR_DONE = "event_send_avatar_done";
    static constexpr std::string_view SEND_AVATAR_CANCELED = "event_send_avatar_canceled";
    static constexpr std::string_view SEND_SET_DONE = "event_send_set_done";
    static constexpr std::string_view SEND_SET_CANCELED = "event_send_set_canceled";
    static constexpr std::string_view SEND_GALLERY_DONE = "event_send_gallery_done";
    static constexpr std::string_view SEND_GALLERY_CANCELED = "event_send_gallery_canceled";
    static constexpr std::string_view SEND_LEVEL_DONE = "event_send_level_done";
    static constexpr std::string_view SEND_LEVEL_CANCELED = "event_send_level_canceled";
    static constexpr std::string_view RATE_LEVEL_DONE = "event_rate_level_done";
    static constexpr std::string_view RATE_LEVEL_CANCELED = "event_rate_level_canceled";
    static constexpr std::string_view SEND_SCORE_DONE = "event_send_score_done";
    static constexpr std::string_view SEND_SCORE_CANCELED = "event_send_score_canceled";
    static constexpr std::string_view VIEW_SCORE_DONE = "event_view_score_done";
    static constexpr std::string_view VIEW_MEDALS_DONE = "event_view_medals_done";
    static constexpr std::string_view PAUSE_ON = "event_pause_on";
    static constexpr std::string_view PAUSE_OFF = "event_pause_off";
    static constexpr std::string_view ERROR = "event_error";

    using rt::Event::Event;

    std::string toString() const { return "[VerimondApiEvent]"; }

    /// Every event that reaches the game has one.
    std::optional<VerimondApiMessage> message;
    /// Only the bridge uses it: the game reads `message->value()`.
    rt::Value value;
};

/// The bridge between the facade and the engine.
class VerimondApiInternalEvent : public VerimondApiEvent {
public:
    /// On the facade's dispatcher.
    static constexpr std::string_view INI_ENGINE_COMPLETED = "api_ini_engine";

    /// On the engine, with a `message` for the game.
    static constexpr std::string_view ENGINE_SEND_MESSAGE = "api_engine_message";
    /// On the engine; `value` is 1 on entering the modal state and 0 on leaving it.
    static constexpr std::string_view ENGINE_MODAL_FORM = "api_engine_modal";
    /// On the engine; `value` is a map of "name" and "url".
    static constexpr std::string_view ENGINE_INI_EXTERNAL_DISPLAY_OBJECT = "api_external_display_object";

    /// Not an event but a command: it asks for one of the per-game switches.
    static constexpr std::string_view GET_GAME_INFO = "api_get_game_info";

    using VerimondApiEvent::VerimondApiEvent;
};

}  // namespace api
