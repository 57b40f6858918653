/*
 * Holds the values that travel with `EngineEvent::FORM_CLOSE`, so that one event type serves the
 * whole engine and a listener tells the flows apart by the value. Most flows have a pair of
 * reasons, one for the close button and one for a result.
 */
#pragma once

#include <string_view>

namespace engine {

/// The close reasons: a module ends its flow by raising `EngineEvent::FORM_CLOSE` with one of them.
struct EngineCloseEvent {
    // The preloader has no close-button reason. The text says "play_button" where the constant
    // says result, so search for both when tracing it.
    static constexpr std::string_view PRELOADER_ON_RESULT = "engine_close_preloader_on_play_button";
    static constexpr std::string_view SET_ON_CLOSE_BUTTON = "engine_close_send_set_on_close_button";
    static constexpr std::string_view SET_ON_RESULT = "engine_close_send_set_on_result";
    static constexpr std::string_view GALLERY_ON_CLOSE_BUTTON = "engine_close_gallery_on_close_button";
    static constexpr std::string_view GALLERY_ON_RESULT = "engine_close_gallery_on_result";
    static constexpr std::string_view SEND_LEVEL_ON_CLOSE_BUTTON = "engine_close_send_level_on_close_button";
    static constexpr std::string_view SEND_LEVEL_ON_RESULT = "engine_close_send_level_on_result";
    static constexpr std::string_view RATE_LEVEL_ON_CLOSE_BUTTON = "engine_close_rate_level_on_close_button";
    static constexpr std::string_view RATE_LEVEL_ON_RESULT = "engine_close_rate_level_on_result";
    static constexpr std::string_view AVATAR_ON_CLOSE_BUTTON = "engine_close_avatar_on_close_button";
    static constexpr std::string_view AVATAR_ON_RESULT = "engine_close_avatar_on_result";
    static constexpr std::string_view LOGIN_ON_CLOSE_BUTTON = "engine_close_login_on_close_button";
    static constexpr std::string_view LOGIN_ON_RESULT = "engine_close_login_on_result";
    static constexpr std::string_view VIEW_SCORE_ON_CLOSE_BUTTON = "engine_close_view_score_on_close_button";
    static constexpr std::string_view VIEW_SCORE_ON_RESULT = "engine_close_view_score_on_result";
    static constexpr std::string_view SUBMIT_SCORE_ON_CLOSE_BUTTON =
        "engine_close_submit_score_on_close_button";
    static constexpr std::string_view SUBMIT_SCORE_ON_RESULT = "engine_close_submit_score_on_result";
    // From here on the texts begin with "engine_" but not "engine_close_", so a test by that
    // prefix would miss these four.
    static constexpr std::string_view SEND_URL_ON_CLOSE_BUTTON = "engine_send_url_on_close_button";
    static constexpr std::string_view SEND_URL_ON_RESULT = "engine_send_url_on_result";
    static constexpr std::string_view PAUSE_ON_RESULT = "engine_pause_on_result";
    // The text ends in "buttom", so a retyped literal would not match. Compare with the constant.
    static constexpr std::string_view VIEW_ACHIVMENTS_CLOSE_BUTTON = "engine_view_achivments_close_buttom";
};

}  // namespace engine
