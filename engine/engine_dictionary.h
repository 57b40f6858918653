#pragma once

#include <optional>
#include <string>
#include <vector>

#include "api/language_codes.h"
#include "api/phrase_names.h"

namespace engine {

/// The engine's own texts (assets/xml/engine/phrases.xml) and its current language. Whatever the tables lack
/// reads as the empty text.
class EngineDictionary : public api::LanguageCodes, public api::PhraseNames {
public:
    /// Reads the texts now rather than at their first use.
    static void read();
    static std::string getTranslationById(int id);
    static std::string getTranslationByName(std::string_view name);
    /// 0 for an unknown name; not-a-number for the one phrase whose id is no number.
    static double getIdByName(std::string_view name);
    /// What the language calls itself.
    static std::string getLanguageByName(std::string_view code);

    static const std::string& language();
    /// A code that the game does not offer gives English, and none keeps the language. Always raises
    /// `EngineEvent::CHANGE_LANGUAGE`.
    static void setLanguage(std::optional<std::string_view> code);
    static std::string_view language_2char() { return twoLetterForm(language()); }
    static const std::vector<std::string>& languages();
};

}  // namespace engine
