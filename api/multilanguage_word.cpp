/*
 * Maps a three-letter language code to one of the nine text members of a word, so that reading and
 * writing share a single lookup.
 */
#include "api/multilanguage_word.h"

#include "api/localization.h"

namespace api {
namespace {

using Word = VerimondApiMultilanguageWord;
using Field = Word::Text Word::*;

Field fieldOf(std::string_view code) {
    // In the order of the codes.
    constexpr Field FIELDS[] = {&Word::ENG, &Word::UKR, &Word::RUS, &Word::ESP, &Word::PRT,
                                &Word::ITA, &Word::DEU, &Word::POL, &Word::FRA};
    // The index found among the codes picks the member at the same index, so FIELDS needs an entry
    // for each code.
    for (std::size_t i = 0; i < LanguageCodes::CODES.size(); ++i) {
        if (LanguageCodes::CODES[i] == code) return FIELDS[i];
    }
    return nullptr;
}

}  // namespace

Word::Text Word::text(std::string_view code) const {
    const Field field = fieldOf(code);
    return field ? this->*field : std::nullopt;
}

void Word::setText(std::string_view code, Text text) {
    if (const Field field = fieldOf(code)) this->*field = std::move(text);
}

Word::Text Word::value() const {
    return text(VerimondApiLocalization::language());
}

}  // namespace api
