/*
 * Names the event types of the engine's bus. The two classes add no data to `ValueEvent`: the type
 * says what happened, and the value, null by default, carries the details. `raiseEvent` sends an
 * `EngineEvent`, and `onEvent` listens for the `ValueEvent` base, so it can hand over the value of
 * either class.
 */
#pragma once

#include "engine/events/value_event.h"

namespace engine {

/// What travels on the engine's bus. The odd spellings are the protocol's.
class EngineEvent : public ValueEvent {
public:
    static constexpr std::string_view CHANGE_LANGUAGE = "engine_change_language";
    // The value is the new state as a bool, and the same holds for CHANGE_SOUND.
    static constexpr std::string_view CHANGE_MUSIC = "engine_change_music";
    static constexpr std::string_view CHANGE_SOUND = "engine_change_sound";
    static constexpr std::string_view ENGINE_REQUEST_START = "engine_request_start";
    static constexpr std::string_view ENGINE_REQUEST_STOP = "engine_request_stop";
    // The value is a reason from `EngineCloseEvent`. The type alone does not tell which flow has
    // ended, so a listener must check it.
    static constexpr std::string_view FORM_CLOSE = "event_form_close";
    static constexpr std::string_view SET_INITIALIZED = "event_set_initialized";
    static constexpr std::string_view LEVEL_INITIALIZED = "event_level_initialized";
    static constexpr std::string_view AVATAR_INITIALIZED = "event_avatar_initialized";
    static constexpr std::string_view CHALLENGE_INITIALIZED = "event_challenge_initialized";
    static constexpr std::string_view EXTERNAL_API_INITIALIZED = "event_external_api_initialized";
    static constexpr std::string_view EXTERNAL_ADS_INITIALIZED = "event_external_ads_initialized";
    // The text says "open" where the constant says activate.
    static constexpr std::string_view PAUSE_ACTIVATE = "event_pause_open";
    static constexpr std::string_view PRELOADER_PROGRESS = "event_preloader_progress";
    static constexpr std::string_view PRELOADER_COMPLETED = "event_preloader_completed";
    static constexpr std::string_view SCORE_LIST_ON_DATA = "event_score_list_on_data";
    static constexpr std::string_view SCORE_LIST_CHANGE_LEADER_BOARD = "event_score_list_change_leader_board";
    static constexpr std::string_view SCORE_LIST_CHANGE_FILTER = "event_score_list_change_filter";
    static constexpr std::string_view ACHIVMENT_LIST_CHANGE_TAB = "event_achivment_list_change_tab";
    static constexpr std::string_view VIEW_ACHIVMENT_LIST_ON_DATA = "event_view_achivment_list_on_data";
    static constexpr std::string_view ACHIVMENT_LIST_ON_DATA = "event_achivment_list_on_data";
    static constexpr std::string_view SAVE_ACHIVMENT_LIST_RESULT = "event_save_achivment_list_result";
    static constexpr std::string_view SITE_LIST_ON_DATA = "event_site_list_on_data";
    static constexpr std::string_view GAME_INFO_ON_DATA = "event_game_info_on_data";
    static constexpr std::string_view USER_IS_LOGINED = "event_user_is_logined";
    static constexpr std::string_view USER_IS_LOGOUTED = "event_user_is_logouted";
    static constexpr std::string_view AVATAR_SAVED = "event_avatar_saved";
    static constexpr std::string_view MODULE_ACTIVE = "event_module_active";
    static constexpr std::string_view MODULE_DEACTIVE = "event_module_deactive";
    // The text begins with the whole text of MODULE_ACTIVE, so types must be compared in full and
    // not by prefix.
    static constexpr std::string_view ALL_MODULE_LET_STOP = "event_module_active_top_priority";
    // The spelling of the text differs from that of the constant, so a retyped literal would not
    // match.
    static constexpr std::string_view TAKE_ACHIVMENT = "event_take_achivmwent";
    static constexpr std::string_view CHALENGE_DONE = "event_chalenge_done";
    static constexpr std::string_view SCORE_DONE = "event_score_done";

    using ValueEvent::ValueEvent;
};

/// Raised on the bus around the pre-roll advert. SKIP means that none was shown, and counts as FINISH.
class ExternalAdsEvent : public ValueEvent {
public:
    static constexpr std::string_view START = "ad_start";
    static constexpr std::string_view FINISH = "ad_finish";
    // A flow that waits for the advert to end must listen for this as well as FINISH, or it would
    // wait forever when none was shown.
    static constexpr std::string_view SKIP = "ad_skip";

    using ValueEvent::ValueEvent;
};

}  // namespace engine
