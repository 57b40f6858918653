/*
 * Checks the engine's phrase table through its lookups by id and by name, once for the four
 * languages the games use and once for columns that hold gaps and placeholders.
 */
#include <cmath>

#include "api/localization.h"
#include "engine/engine_dictionary.h"
#include "tests/engine/engine_test.h"

namespace {

using namespace testing;
using Dictionary = engine::EngineDictionary;
using DictionaryTest = support::EngineTest;

TEST_F(DictionaryTest, EveryPhraseIsTranslatedIntoTheGamesLanguages) {
    start();
    for (const char* language : {"ENG", "ESP", "UKR", "RUS"}) {
        Dictionary::setLanguage(language);
        for (int id = 111; id <= 213; ++id) {
            // Phrase 149 can be reached only by its name: the lookup by id gives an empty text for
            // it, as the other test shows.
            const std::string text =
                id == 149 ? Dictionary::getTranslationByName("_149") : Dictionary::getTranslationById(id);
            EXPECT_THAT(text, Not(AnyOf("", "ЗДЕСЬ", "..."))) << language << id;
        }
    }
}

TEST_F(DictionaryTest, OtherLanguagesShowWhatTheirColumnsHold) {
    // Replaces the fixture's languages and so has to come before the start.
    api::VerimondApiLocalization::setLanguages({"ENG", "FRA", "ITA", "POL"});
    start();
    const std::tuple<const char*, int, const char*> cells[] = {
        {"FRA", 128, "Jouer"}, {"FRA", 111, "ЗДЕСЬ"}, {"ITA", 207, "Oops..."},
        {"ITA", 213, "..."},   {"POL", 128, ""},      {"ENG", 149, ""},
    };
    for (const auto& [language, id, text] : cells) {
        Dictionary::setLanguage(language);
        EXPECT_EQ(Dictionary::getTranslationById(id), text) << language << id;
    }
    EXPECT_EQ(Dictionary::getIdByName("filter_top"), 180);
    // Two kinds of miss: this name gives 0, while "_149" gives NaN, which equals nothing and needs
    // isnan.
    EXPECT_EQ(Dictionary::getIdByName("send_to_friends"), 0);
    EXPECT_TRUE(std::isnan(Dictionary::getIdByName("_149")));
}

}  // namespace
