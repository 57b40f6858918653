/*
 * Builds the portal address for a link id. The base comes from the settings or the site list. The
 * game, the nickname and the id follow as path segments, and the campaign and session keys as the
 * query.
 */
#include "engine/engine_links.h"

#include "engine/engine_dictionary.h"
#include "engine/engine_global.h"
#include "engine/modules/module_site_list.h"
#include "engine/query.h"
#include "engine/structure/structure_profile.h"
#include "runtime/data/digest.h"
#include "runtime/data/settings.h"
#include "runtime/data/text.h"
#include "runtime/platform/host.h"

namespace engine {
namespace {

std::string portalAddress() {
    // A configured base wins outright, and the site list is then not consulted.
    if (!rt::settings().portalLinkBase.empty()) return rt::settings().portalLinkBase;
    const std::string site = EngineGlobal::site_name();
    const std::string listed =
        EngineGlobal::module_site_list().getSiteUrlBySiteName(site, EngineDictionary::language_2char());
    return listed.empty() ? rt::settings().homePage(site) : listed;
}

/// A browser takes "." and ".." for steps along the path, however they are encoded.
std::string pathSegment(std::string_view text) {
    // "null" keeps the number of segments fixed. With a nickname of "..", "/go/game/../id/" would
    // be read as "/go/id/".
    return text.empty() || text == "." || text == ".." ? "null" : rt::percentEncode(text);
}

}  // namespace

std::string EngineLinks::getURL(std::string_view linkId) {
    const std::string base = portalAddress();
    rt::trace("domain " + base);

    const std::string game = EngineGlobal::game_info().game_name();
    // A session that was never stored is sent as the text "null", and the digest below is taken
    // over that same text.
    const std::string session = EngineGlobal::session_id().value_or("null");
    const std::string path = base + "/go/" + pathSegment(game) + "/" +
                             pathSegment(EngineGlobal::user_profile().nickname()) + "/" +
                             pathSegment(linkId) + "/";
    return withQuery(path, {{"utm_campaign", rt::installed() ? game + "_mobile" : game},
                            {"utm_source", EngineGlobal::domain()},
                            {"utm_medium", linkId},
                            {"session", session},
                            {"session_hash", rt::md5Hex(session + rt::settings().sessionHashSuffix)}});
}

}  // namespace engine
