#include <functional>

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

/// Runs `step` on a later turn of the page, apart from any frame's.
void onNextTurn(std::function<void()> step) {
    host::js::request("nextTurn", {}, {}, [step = std::move(step)](const host::js::Outcome&) { step(); });
}

void start(const rt::Value& arguments) {
    host::installWebCodecs();
    static host::WebHost browser{std::string(rt::asText(embedded::engine_digest()))};
    // Reading the settings and making the game are long enough for a turn each.
    onNextTurn([document = arguments[0].textOr()] {
        configure(browser.facts().url, document);
        onNextTurn(game::start);
    });
}

}  // namespace

int main() {
    host::js::listen("start", start);
}
