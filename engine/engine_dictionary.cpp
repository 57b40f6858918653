/*
 * Looks up the engine's texts in the current language. The parsed phrases, their two indexes and
 * the language live in one object that is built at first use and shared by all the methods.
 * Changing the language touches no text; it changes which attribute the next lookup reads, and the
 * event tells listeners to look again.
 */
#include "engine/engine_dictionary.h"

#include <algorithm>

#include "engine/engine_depositary.h"
#include "engine/engine_global.h"
#include "engine/events/bus.h"
#include "runtime/data/number_text.h"
#include "runtime/data/text.h"

namespace engine {
namespace {

struct Dictionary {
    using Index = std::map<std::string, rt::XmlElement, std::less<>>;

    // Of phrases with the same key the first is kept, as emplace() doesn't overwrite. A phrase
    // without a name is entered under its id, so one with the id 12 is also found by the name
    // "12".
    Dictionary() {
        for (const rt::XmlElement& phrase : document.children("phrase")) {
            const std::string& id = phrase.attribute("id");
            byId.emplace(id, phrase);
            byName.emplace(phrase.hasAttribute("name") ? phrase.attribute("name") : id, phrase);
        }
    }

    rt::XmlElement document = EngineDepositary::phrases_xml();
    Index byId;
    Index byName;
    // These two hold until setLanguage() first gets a code, which replaces the list with the
    // game's own.
    std::string language{"ENG"};
    std::vector<std::string> languages{"ENG", "ESP", "UKR", "RUS", "PRT", "DEU", "POL", "FRA", "ITA"};
};

Dictionary& dictionary() {
    static Dictionary instance;
    return instance;
}

std::string translate(const Dictionary::Index& index, std::string_view key) {
    const std::string& language = dictionary().language;
    const auto found = index.find(key);
    // A language that is missing from language_names gives no text, even if the phrase has an
    // attribute for it.
    const bool hasColumn = !EngineDictionary::getLanguageByName(language).empty();
    if (found == index.end() || !hasColumn) return "";

    const rt::XmlElement& phrase = found->second;
    if (phrase.hasAttribute(language)) return phrase.attribute(language);
    // For DEU, a phrase without that attribute gives its own placeholder, and if it has none, the
    // one of the whole document.
    return (phrase.hasAttribute("placeholder") ? phrase : dictionary().document).attribute("placeholder");
}

}  // namespace

void EngineDictionary::read() {
    dictionary();
}

std::string EngineDictionary::getTranslationById(int id) {
    return translate(dictionary().byId, std::to_string(id));
}

std::string EngineDictionary::getTranslationByName(std::string_view name) {
    return translate(dictionary().byName, name);
}

double EngineDictionary::getIdByName(std::string_view name) {
    const auto found = dictionary().byName.find(name);
    return found == dictionary().byName.end() ? 0 : rt::textToNumber(found->second.attribute("id"));
}

std::string EngineDictionary::getLanguageByName(std::string_view code) {
    return dictionary().document.child("language_names").attribute(code);
}

const std::string& EngineDictionary::language() {
    return dictionary().language;
}

const std::vector<std::string>& EngineDictionary::languages() {
    return dictionary().languages;
}

void EngineDictionary::setLanguage(std::optional<std::string_view> code) {
    if (code) {
        const std::string wanted = rt::toUpper(*code);
        // The list is taken from the game info anew for every code, so the game info must be set
        // before. A game that offers ENG and DEU gets DEU for "deu", and ENG for "fra".
        const auto& offered = dictionary().languages = EngineGlobal::game_info().languages();
        const bool isOffered = std::find(offered.begin(), offered.end(), wanted) != offered.end();
        dictionary().language = isOffered ? wanted : ENG;
    }
    raiseEvent(EngineEvent::CHANGE_LANGUAGE, language());
}

}  // namespace engine
