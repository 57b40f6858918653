#pragma once

#include <string_view>

namespace api {

/// The advert networks, for the key "ads" of the start command's other parameters. A game may replace them.
struct VerimondApiAds {
    static inline std::string_view MOCHIADS = "mochiads";
    static inline std::string_view CPMSTAR = "cpmstar";
    static inline std::string_view INTERGI = "intergi";
    static inline std::string_view MINDJOLT = "mindjolt";
    /// No adverts. Plain NULL is the language's own macro.
    static inline std::string_view NULL_ADS = "null";
};

}  // namespace api
