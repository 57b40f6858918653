/*
 * Checks how the dictionary chooses a language and where it finds a word. The dictionary is
 * reached through static calls, so each test sets up the languages or words it relies on first.
 */
#include "api/localization.h"

#include <gmock/gmock.h>

#include "tests/support/headless_test.h"

using Localization = api::VerimondApiLocalization;

namespace {

using Dictionary = support::HeadlessTest;

TEST_F(Dictionary, SelectsOnlyTheGamesLanguages) {
    Localization::setLanguages({"ESP", "ENG", "UKR", "RUS", "PRT"});
    // Codes match whatever their case, and one that matches no listed language falls back to ENG:
    // de is unlisted, while pr finds PRT but pt does not.
    const std::pair<const char*, const char*> cases[] = {{"ru", "RUS"}, {"de", "ENG"}, {"Ukr", "UKR"},
                                                         {"pt", "ENG"}, {"pr", "PRT"}, {"", "ENG"},
                                                         {"es", "ESP"}};
    for (const auto& [code, selected] : cases) {
        Localization::setLanguage(code);
        EXPECT_EQ(Localization::language(), selected) << code;
    }
    // No code at all selects the first listed language, ESP here, unlike an unknown code.
    Localization::setLanguage(std::nullopt);
    EXPECT_EQ(Localization::language(), "ESP");
}

TEST_F(Dictionary, PrefersBuiltInPhrasesThenTheGamesWordsThenTheName) {
    api::VerimondApiMultilanguageWord pause("pause");
    // The built-in Russian phrase wins over this one, while Polish has no built-in phrase and
    // takes the game's.
    pause.RUS = "Стоп";
    pause.POL = "Pauza";
    Localization::addWord(pause);
    const auto word = Localization::getWordById("pause");
    EXPECT_EQ(word.RUS, "Пауза");
    EXPECT_EQ(word.POL, "Pauza");
    EXPECT_EQ(Localization::getWordById("send_to friends").DEU, "An Freunde senden");
    EXPECT_EQ(Localization::getWordById("unknown").value(), "unknown");
    EXPECT_EQ(Localization::getTranslationByWordId("unknown"), "");

    Localization::setLanguages({"DEU"});
    Localization::setLanguage("DEU");
    EXPECT_EQ(Localization::getTranslationById(3), "");

    Localization::iniExternalTranslation({{"ENG", {{"hint", "Hint"}}}});
    EXPECT_EQ(Localization::getWordById("hint").ENG, "hint");
}

}  // namespace
