#pragma once

#include "portal/http/message.h"
#include "portal/records/records.h"
#include "runtime/data/settings.h"

namespace portal {

/// What lies at which address.
struct Site {
    Records& records;
    rt::Settings settings;
    /// Whether the game's own page is served at "/".
    bool servesGame = false;

    Response operator()(const Request& request) const;
};

}  // namespace portal
