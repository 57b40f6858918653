#pragma once

#include <array>
#include <string_view>

namespace api {

/// The dictionaries of the facade and of the engine both derive from it.
struct LanguageCodes {
    static constexpr std::string_view ENG = "ENG";
    static constexpr std::string_view UKR = "UKR";
    static constexpr std::string_view RUS = "RUS";
    static constexpr std::string_view ESP = "ESP";
    static constexpr std::string_view PRT = "PRT";
    static constexpr std::string_view ITA = "ITA";
    static constexpr std::string_view DEU = "DEU";
    static constexpr std::string_view POL = "POL";
    static constexpr std::string_view FRA = "FRA";
    static constexpr std::array CODES{ENG, UKR, RUS, ESP, PRT, ITA, DEU, POL, FRA};

    /// The portal's own short forms: Polish and Portuguese are not spelt as ISO spells them.
    static constexpr std::string_view EN = "EN";
    static constexpr std::string_view UK = "UK";
    static constexpr std::string_view RU = "RU";
    static constexpr std::string_view ES = "ES";
    static constexpr std::string_view PR = "PR";
    static constexpr std::string_view IT = "IT";
    static constexpr std::string_view DE = "DE";
    static constexpr std::string_view PO = "PO";
    static constexpr std::string_view FR = "FR";

    /// Empty for an unknown code.
    static constexpr std::string_view twoLetterForm(std::string_view code) {
        for (std::string_view known : CODES) {
            if (known == code) return known.substr(0, 2);
        }
        return {};
    }
};

}  // namespace api
