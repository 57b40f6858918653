#pragma once

#include <string_view>

namespace api {

/// The site keys. A game may replace them.
struct VerimondApiPortals {
    static inline std::string_view OXTAVEL = "oxtavel";
    static inline std::string_view WENDRAKE = "wendrake";
    static inline std::string_view PEMBERLIN = "pemberlin";

    /// The class name of the site's logo, in the facade's skins and in the engine's.
    static std::string_view logoSkin(std::string_view siteKey) {
        return siteKey == PEMBERLIN ? "AssetPemberlinButtonSkin" : "AssetOxtavelLogoButtonSkin";
    }
};

}  // namespace api
