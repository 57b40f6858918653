#pragma once

#include <string>

#include "runtime/data/value.h"

namespace engine {

/// The client of the sharing service whose address is in the settings.
class MyShareAPI {
public:
    static constexpr std::string_view FACEBOOK = "facebook";
    static constexpr std::string_view TWITTER = "twitter";
    static constexpr std::string_view YAHOO = "yahoo";

    /// Opens the service's page in a new window. The destination "menu" is the service's own chooser.
    void share(std::string_view address, std::string_view destination = "menu", rt::Map options = {}) const;
};

}  // namespace engine
