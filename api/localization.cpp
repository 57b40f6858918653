/*
 * Looks texts up in two sources: the built-in phrases, parsed once from embedded XML, and the
 * words given by the game. Lookups by name try the built-in phrases first. Both sources keep one
 * table for each language code, keyed by word name. The current language starts as ENG and changes
 * only through setLanguage, which picks from the offered list or goes back to ENG.
 */
#include "api/localization.h"

#include "embedded/api_phrases.h"
#include "runtime/data/text.h"
#include "runtime/data/xml.h"

namespace api {
namespace {

using WordTables = VerimondApiLocalization::WordTables;

struct Phrases {
    WordTables texts;
    /// By the text of the id.
    VerimondApiLocalization::WordTable names;
};

Phrases readPhrases() {
    Phrases phrases;
    const rt::XmlElement document = rt::parseXml(rt::asText(embedded::api_phrases()));
    for (const rt::XmlElement& phrase : document.children("phrase")) {
        const std::string& name = phrase.attribute("name");
        phrases.names[phrase.attribute("id")] = name;
        for (const rt::XmlElement& text : phrase.children("text")) {
            // One text can serve several languages: in="ENG UKR" stores it in both tables.
            for (const std::string& code : rt::split(text.attribute("in"), " "))
                phrases.texts[code][name] = text.text();
        }
    }
    return phrases;
}

const Phrases& phrases() {
    static const Phrases table = readPhrases();
    return table;
}

// Indexing alone creates each empty table. getWordById tests for the table, so a language counts
// as present before it has any words.
WordTables emptyTables() {
    WordTables tables;
    for (std::string_view code : LanguageCodes::CODES) tables[std::string(code)];
    return tables;
}

WordTables gameWords = emptyTables();
std::string currentLanguage = "ENG";
std::vector<std::string> gameLanguages = {"ENG", "ESP", "UKR", "RUS"};

std::string textIn(const WordTables& tables, std::string_view name, std::string_view code) {
    const auto table = tables.find(code);
    if (table == tables.end()) return {};
    const auto entry = table->second.find(name);
    return entry == table->second.end() ? std::string() : entry->second;
}

// An empty built-in text counts as missing and lets the game's word through.
std::string translate(std::string_view name, std::string_view code) {
    const std::string builtIn = textIn(phrases().texts, name, code);
    return builtIn.empty() ? textIn(gameWords, name, code) : builtIn;
}

}  // namespace

void VerimondApiLocalization::addWord(const VerimondApiMultilanguageWord& word) {
    for (std::string_view code : CODES) gameWords[std::string(code)][word.id] = word.text(code).value_or("");
}

void VerimondApiLocalization::iniExternalTranslation(WordTables tables) {
    gameWords = std::move(tables);
}

std::string VerimondApiLocalization::getTranslationByWordIdAndLanguage(std::string_view name,
                                                                       std::string_view code) {
    const std::string text = translate(name, code);
    return text.empty() ? std::string(name) : text;
}

std::string VerimondApiLocalization::getTranslationByWordId(std::string_view name) {
    return translate(name, currentLanguage);
}

void VerimondApiLocalization::read() {
    phrases();
}

std::string VerimondApiLocalization::getTranslationById(int id) {
    const auto name = phrases().names.find(std::to_string(id));
    return name == phrases().names.end() ? std::string()
                                         : textIn(phrases().texts, name->second, currentLanguage);
}

VerimondApiMultilanguageWord VerimondApiLocalization::getWordById(std::string_view name) {
    bool lookupFails = false;
    for (std::string_view code : CODES) {
        // One language with neither a table nor a built-in text is enough to give the word its id
        // in all nine. After iniExternalTranslation with an ENG table alone, a word that is not
        // built in gets its id even in ENG.
        if (!gameWords.contains(code) && textIn(phrases().texts, name, code).empty()) lookupFails = true;
    }
    VerimondApiMultilanguageWord word{std::string(name)};
    for (std::string_view code : CODES) {
        word.setText(code, lookupFails ? word.id : getTranslationByWordIdAndLanguage(name, code));
    }
    return word;
}

const std::string& VerimondApiLocalization::language() {
    return currentLanguage;
}

void VerimondApiLocalization::setLanguage(std::optional<std::string_view> code) {
    if (!code) return;
    const std::string wanted = rt::toUpper(*code);
    for (const std::string& offered : gameLanguages) {
        // With the default list, "uk" becomes UK and matches UKR, while "fr" matches nothing and
        // ends in ENG. The test for empty text is needed because twoLetterForm returns an empty
        // form for an unknown offered code, which an empty request would equal.
        if (offered == wanted || (!wanted.empty() && twoLetterForm(offered) == wanted)) {
            currentLanguage = offered;
            return;
        }
    }
    currentLanguage = ENG;
}

const std::vector<std::string>& VerimondApiLocalization::languages() {
    return gameLanguages;
}

void VerimondApiLocalization::setLanguages(std::vector<std::string> codes) {
    // The current language stays as it is until the next setLanguage, even if the new list lacks
    // it.
    gameLanguages = std::move(codes);
}

}  // namespace api
