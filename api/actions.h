/*
 * Names the commands that cross from the facade to the engine. The methods of VerimondApi put one
 * of these strings first in an argument list, and VerimondApiExtended::action takes the list and
 * returns the answer. A command is told apart by its text alone, so sender and receiver must agree
 * on it to the letter. The constants run from the start command and settings through the skins of
 * buttons and logos to the operations on game data, pictures, links and medals.
 */
#pragma once

#include <string_view>

namespace api {

/// The commands that the facade sends to the engine.
struct VerimondApiActions {
    // The arguments after this command go by position: stage, site key, partner name, game name,
    // the flags for multilanguage, play button and debug, then the other parameters.
    static constexpr std::string_view INI = "action_ini";
    static constexpr std::string_view PAUSE = "action_pause";
    // A setting has a pair of commands. The SET one carries the new value; the answer to the GET
    // one is converted by the facade, to a boolean for music and sound and to text for the
    // language.
    static constexpr std::string_view SET_MUSIC = "action_set_music";
    static constexpr std::string_view GET_MUSIC = "action_get_music";
    static constexpr std::string_view SET_SOUND = "action_set_sound";
    static constexpr std::string_view GET_SOUND = "action_get_sound";
    static constexpr std::string_view SET_LANGUAGE = "action_set_language";
    static constexpr std::string_view GET_LANGUAGE = "action_get_language";
    static constexpr std::string_view GET_PARTNER_NAME = "action_get_partner_name";
    static constexpr std::string_view GET_PARTNER_LINK = "action_get_partner_link";
    static constexpr std::string_view GET_CONTEXT_MENU = "action_get_context_menu";
    static constexpr std::string_view GET_SITE_NAME = "action_get_site_name";

    // The facade reads the answers to this group as rt::Sprite clips.
    static constexpr std::string_view GET_PRINT_IMAGE_BUTTON = "action_get_print_image_button";
    static constexpr std::string_view GET_SAVE_IMAGE_BUTTON = "action_get_save_image_button";
    static constexpr std::string_view GET_SEND_SET_BUTTON = "action_get_send_set_button";
    static constexpr std::string_view GET_SEND_IMAGE_GALLERY_BUTTON = "action_get_send_image_gallery_button";
    // The texts of the three store logos end in app_store, without the suffix of the constant's
    // name, so a text can't be derived from its name.
    static constexpr std::string_view GET_APPLE_APP_STORE_LOGO = "action_get_apple_app_store";
    static constexpr std::string_view GET_ANDROID_APP_STORE_LOGO = "action_get_android_app_store";
    static constexpr std::string_view GET_BLACKBERRY_APP_STORE_LOGO = "action_get_blackberry_app_store";
    static constexpr std::string_view GET_FACEBOOK_LOGO = "action_get_facebook_logo";
    static constexpr std::string_view GET_TWITTER_LOGO = "action_get_twitter_logo";
    static constexpr std::string_view GET_PARTNER_LOGO = "action_get_partner_logo";
    static constexpr std::string_view GET_PORTAL_LOGO = "action_get_portal_logo";

    static constexpr std::string_view SEND_SET = "action_send_set";
    static constexpr std::string_view GET_CURRENT_SET = "action_get_current_set";
    static constexpr std::string_view GET_CURRENT_LEVEL = "action_get_current_level";
    static constexpr std::string_view GET_CURRENT_AVATAR = "action_get_current_avatar";
    static constexpr std::string_view SEND_AVATAR = "action_send_avatar";
    static constexpr std::string_view SEND_LEVEL = "action_send_level";
    static constexpr std::string_view RATE_LEVEL = "action_rate_level";
    static constexpr std::string_view VIEW_SCORE = "action_view_score";
    static constexpr std::string_view SUBMIT_SCORE = "action_submit_score";
    // Carries the same four arguments as SUBMIT_SCORE in the same order; only the command tells
    // the two apart.
    static constexpr std::string_view SUBMIT_TEMPORARY_SCORE = "action_submit_temporary_score";
    static constexpr std::string_view SEND_GALLERY = "action_send_gallery";
    static constexpr std::string_view PRINT_IMAGE = "action_print_image";
    // Takes one argument more than PRINT_IMAGE: the scale, after width and height.
    static constexpr std::string_view SAVE_IMAGE = "action_save_image";
    static constexpr std::string_view NAVIGATE = "action_navigate";
    static constexpr std::string_view GETURL = "action_get_url";
    static constexpr std::string_view TRACK_EVENT = "action_track_event";
    static constexpr std::string_view UNLOCK_MEDAL = "action_unlock_medal";
    static constexpr std::string_view VIEW_MEDALS = "action_view_medals";
    static constexpr std::string_view GET_MEDALS = "action_get_medals";

    static constexpr std::string_view INI_TOP_PANEL = "action_ini_top_panel";
    // Sent by the engine bridge, not by a method of VerimondApi, with the name, the content, its
    // holder and a closing null.
    static constexpr std::string_view INI_EXTERNAL_DISPLAY_OBJECT = "action_ini_external_display_object";
    static constexpr std::string_view PRELOADER = "action_preloader";
    static constexpr std::string_view CHANGE_LANGUAGE = "action_change_language";
};

// Kept apart from the commands above because no method of VerimondApi sends it.
struct VerimondApiInternalActions {
    static constexpr std::string_view GET_GAME_PARAM = "action_get_game_param";
};

}  // namespace api
