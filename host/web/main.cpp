#include "embedded/engine_digest.h"
#include "game/start.h"
#include "host/web/bridge.h"
#include "host/web/web_codecs.h"
#include "host/web/web_host.h"
#include "portal/addresses.h"

namespace {

void configure(const std::string& applicationUrl, std::string_view document) {
    const std::string folder = applicationUrl.substr(0, applicationUrl.rfind('/'));
    rt::Settings& settings = rt::settings();
    settings.assetServer = folder;
    settings.apply(document);
    if (settings.gateway.empty()) portal::redirect(settings, folder);
}

void start(const rt::Value& arguments) {
    host::installWebCodecs();
    static host::WebHost browser{std::string(rt::asText(embedded::engine_digest()))};
    configure(browser.facts().url, arguments[0].textOr());
    // Making the game is long enough for a turn of its own, apart from any frame's.
    host::js::request("nextTurn", {}, {}, [](const host::js::Outcome&) { game::start(); });
}

}  // namespace

int main() {
    host::js::listen("start", start);
}
