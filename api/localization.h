#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "api/language_codes.h"
#include "api/multilanguage_word.h"

namespace api {

/// The game side's texts: the built-in phrases (assets/xml/api/phrases.xml), then the game's own words.
class VerimondApiLocalization : public LanguageCodes {
public:
    /// Texts by word id.
    using WordTable = std::map<std::string, std::string, std::less<>>;
    /// Tables by language code.
    using WordTables = std::map<std::string, WordTable, std::less<>>;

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
    static constexpr std::string_view SEND_TO_FRIENDS = "send_to friends";
    static constexpr std::string_view FOLLOW_US_ON_TWITTER = "folow_us_on_twitter";
    static constexpr std::string_view BECOME_A_FUN_ON_FACEBOOK = "became_a_fun_on_facebook";
    static constexpr std::string_view SHARE_GAME = "share_game";
    static constexpr std::string_view CONGRATULATIONS = "congratulate";
    static constexpr std::string_view PLAY_GAME = "play_game";
    static constexpr std::string_view SUBMIT_TOP_SCORE = "submit_top_score";
    static constexpr std::string_view ENTER_YOUR_NAME = "enter_your_name";
    static constexpr std::string_view SUBMIT = "submit";
    static constexpr std::string_view GAME_OVER = "game_over";
    static constexpr std::string_view WALKTHROUGH = "walkthrough";
    static constexpr std::string_view CREDITS = "credits";
    static constexpr std::string_view PAUSE = "pause";

    static void addWord(const VerimondApiMultilanguageWord& word);
    /// Replaces all of the game's words.
    static void iniExternalTranslation(WordTables tables);

    /// The name itself when there is no text.
    static std::string getTranslationByWordIdAndLanguage(std::string_view name, std::string_view code);
    /// In the current language; empty when there is no text.
    static std::string getTranslationByWordId(std::string_view name);
    static std::string getTranslationById(int id);
    static VerimondApiMultilanguageWord getWordById(std::string_view name);

    static const std::string& language();
    /// Takes the long or the short form in any case. A language that the game does not offer selects English.
    static void setLanguage(std::optional<std::string_view> code);
    static const std::vector<std::string>& languages();
    static void setLanguages(std::vector<std::string> codes);
};

}  // namespace api
