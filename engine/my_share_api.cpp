/*
 * Opens the sharing service's page through EngineGlobal::navigateTo, with the destination and the
 * shared address as query keys.
 */
#include "engine/my_share_api.h"

#include "engine/engine_global.h"
#include "engine/query.h"
#include "runtime/data/settings.h"

namespace engine {

MyShareAPI& EngineGlobal::add_this() {
    return single<MyShareAPI>();
}

void MyShareAPI::share(std::string_view address, std::string_view destination, rt::Map options) const {
    if (destination == TWITTER) {
        // Replaces the caller's options; {{url}} goes out as literal text, percent-encoded by
        // withQuery.
        options = {{"twitter", "Check Out {{url}} (" + rt::settings().sharingCredit + ")"}};
    } else if (destination == YAHOO) {
        options = {{"dest", ""}};
    }
    const std::string page =
        withQuery(rt::settings().sharingAddress, {{"destination", destination}, {"url", address}});
    EngineGlobal::navigateTo(withQuery(page, options));
}

}  // namespace engine
