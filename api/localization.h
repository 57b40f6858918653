#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "api/language_codes.h"
#include "api/multilanguage_word.h"
#include "api/phrase_names.h"

namespace api {

/// The game side's texts: the built-in phrases (assets/xml/api/phrases.xml), then the game's own words.
class VerimondApiLocalization : public LanguageCodes, public PhraseNames {
public:
    /// Texts by word id.
    using WordTable = std::map<std::string, std::string, std::less<>>;
    /// Tables by language code.
    using WordTables = std::map<std::string, WordTable, std::less<>>;

    static constexpr std::string_view CREDITS = "credits";
    static constexpr std::string_view PAUSE = "pause";

    /// Reads the built-in phrases now rather than at their first use.
    static void read();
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
