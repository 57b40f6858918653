/*
 * Builds one analytics event from the engine's global state and sends it as query parameters,
 * without using the answer. The category is the game's name with a suffix for the platform or the
 * ad provider, which keeps their figures apart.
 */
#include "engine/analytics.h"

#include <cmath>

#include "api/ads.h"
#include "engine/engine_global.h"
#include "engine/query.h"
#include "runtime/data/settings.h"
#include "runtime/net/loader.h"
#include "runtime/platform/host.h"

namespace engine {
namespace {

// The ad provider counts only outside an installed program; inside one, the start of the runtime's
// version text decides.
std::string_view categorySuffix() {
    if (rt::installed()) {
        const std::string& runtimeVersion = rt::host().facts().version;
        if (runtimeVersion.starts_with("IOS")) return "_mobile_ios";
        if (runtimeVersion.starts_with("AND")) return "_mobile_android";
        return "_mobile_undefined";
    }
    if (EngineGlobal::ads == api::VerimondApiAds::MOCHIADS) return "_mochi";
    if (EngineGlobal::ads == api::VerimondApiAds::INTERGI) return "_intergi";
    return "";
}

}  // namespace

void sendAnalyticsEvent(std::string_view action, std::string_view label, double value) {
    const std::string& address = rt::settings().analyticsAddress;
    if (address.empty()) return;

    rt::Map keys{{"account", EngineGlobal::tracker_key()},
                 {"category", EngineGlobal::game_info().game_name().append(categorySuffix())},
                 {"action", action},
                 {"label", label}};
    // NaN stands for "no value", so a real 0 is still sent.
    if (!std::isnan(value)) keys.set("value", value);
    rt::load({.url = withQuery(address, keys)}, [](rt::HttpReply) {}).detach();
}

}  // namespace engine
