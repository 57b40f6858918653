#pragma once

#include "portal/http/message.h"
#include "portal/records/records.h"

namespace portal {

/// Where portal links lead: the leader boards and the medals. When the link carries a session and the right
/// hash of it, the page shows which medals that player has won.
Response homePage(const Request& request, std::string_view sessionHashSuffix, Records& records);

/// What a player has shared. When the game's own page is served at "/", a button opens the item in it.
Response sharedItemPage(const Request& request, std::string_view id, bool servesGame, Records& records);

/// Stands in for the social sharing service: it shows the address that was to be shared.
Response sharingPage(const Request& request);

}  // namespace portal
