/*
 * Gives the phrase keys names in code, so that each key's text is written in one place. Several
 * keys are spelled differently from their constants, and the text of the key is what identifies
 * the phrase, so it has to agree with the dictionaries letter for letter.
 */
#pragma once

#include <string_view>

namespace api {

/// The phrases that the dictionaries of the facade and of the engine both hold.
struct PhraseNames {
    static constexpr std::string_view NEW_GAME = "new_game";
    static constexpr std::string_view CONTINUE = "continue";
    static constexpr std::string_view TOP_SCORE = "top_score";
    static constexpr std::string_view SETTINGS = "settings";
    static constexpr std::string_view HELP = "help";
    static constexpr std::string_view MAIN_MENU = "main_menu";
    static constexpr std::string_view SOUND = "sound";
    static constexpr std::string_view MUSIC = "music";
    static constexpr std::string_view LANGUAGE = "language";
    static constexpr std::string_view LEVEL_FAILED = "level_failed";
    static constexpr std::string_view REPLAY = "replay";
    static constexpr std::string_view MORE_GAMES = "more_games";
    // This key holds a space, where the other keys of several words have only underscores.
    static constexpr std::string_view SEND_TO_FRIENDS = "send_to friends";
    static constexpr std::string_view FOLLOW_US_ON_TWITTER = "folow_us_on_twitter";
    static constexpr std::string_view BECOME_A_FUN_ON_FACEBOOK = "became_a_fun_on_facebook";
    static constexpr std::string_view SHARE_GAME = "share_game";
    // The key is "congratulate", so it cannot be derived from the constant's name.
    static constexpr std::string_view CONGRATULATIONS = "congratulate";
    static constexpr std::string_view PLAY_GAME = "play_game";
    static constexpr std::string_view SUBMIT_TOP_SCORE = "submit_top_score";
    static constexpr std::string_view ENTER_YOUR_NAME = "enter_your_name";
    static constexpr std::string_view SUBMIT = "submit";
    static constexpr std::string_view GAME_OVER = "game_over";
    static constexpr std::string_view WALKTHROUGH = "walkthrough";
};

}  // namespace api
