/*
 * Loads the interface of the one portal that the settings choose, connects to it, and hands it
 * scores and medals. The start action waits for the settings, `loadActivePortal` picks an address
 * and a connect method, and `loadInterface` fetches the code and runs that method. A game without
 * a portal, a refused address and a failed download all end in `finish`, as a successful load
 * does, so whoever waits for the event is released. Later calls go by `active` and the stored
 * interface pointers.
 */
#include "engine/modules/module_external_api.h"

#include "engine/engine_global.h"
#include "engine/events/bus.h"
#include "engine/modules/module_game_info.h"
#include "engine/modules/outside/outside_call.h"
#include "runtime/data/settings.h"
#include "runtime/data/text.h"
#include "runtime/data/web_address.h"
#include "runtime/net/loader.h"
#include "runtime/platform/module_loader.h"

namespace engine {
namespace {

constexpr double MEDAL_POPUP_MARGIN = 5;

const ModuleGameInfo& gameSettings() {
    return EngineGlobal::module_game_info();
}

// One rule for three places: the address given by the page, the address about to be loaded, and
// each redirect on the way.
bool mayRunCodeFrom(const std::string& address, const rt::Settings::Hosts& hosts) {
    return rt::isSecureAddress(address) && rt::hasListedHost(address, hosts);
}

std::string interfaceAddress(std::string_view pageParameter, const std::string& fallback,
                             const rt::Settings::Hosts& hosts) {
    // The page may name its own address, but it counts only if it passes the host check. With an
    // unlisted host in "kongregate_api_path", the address from the settings is used.
    const std::string given = EngineGlobal::page_params()[pageParameter].textOr();
    return mayRunCodeFrom(given, hosts) ? given : fallback;
}

}  // namespace

ModuleExternalApi& EngineGlobal::module_external_api() {
    return single<ModuleExternalApi>();
}

// The order matters when several portals are on: with Kongregate and Newgrounds both set,
// Kongregate wins. The answer is worked out from the settings on each call and not stored.
std::string_view ModuleExternalApi::active() const {
    if (gameSettings().api_kongregate()) return API_KONGREGATE;
    if (gameSettings().api_mindjolt()) return API_MINDJOLT;
    if (gameSettings().api_newgrounds()) return API_NEWGROUND;
    return API_NULL;
}

void ModuleExternalApi::startAction() {
    // A second start after `finish` must not load the portal again or raise the event twice.
    if (initialized_) return;
    events_ +=
        whenReady(gameSettings().loaded(), EngineEvent::GAME_INFO_ON_DATA, [this] { loadActivePortal(); });
}

void ModuleExternalApi::loadActivePortal() {
    const rt::Settings& settings = rt::settings();
    const std::string_view portal = active();
    if (portal == API_NULL) return finish();

    if (portal == API_KONGREGATE) {
        const auto& hosts = settings.kongregateHosts;
        return loadInterface(interfaceAddress("kongregate_api_path", settings.kongregateAddress, hosts),
                             hosts, &ModuleExternalApi::connectKongregate);
    }
    // MindJolt and Newgrounds draw inside the container, so it goes on the stage before their code
    // loads. Kongregate has returned above and is put on the stage directly.
    EngineGlobal::stage().addChild(container_);
    if (portal == API_MINDJOLT) {
        const auto& hosts = settings.mindJoltHosts;
        return loadInterface(interfaceAddress("mjPath", settings.mindJoltAddress, hosts), hosts,
                             &ModuleExternalApi::connectMindJolt);
    }
    loadInterface(EngineGlobal::newgrounds_api_url(), {rt::webHost(EngineGlobal::xml_domain()).value_or("")},
                  &ModuleExternalApi::connectNewgrounds);
}

void ModuleExternalApi::loadInterface(const std::string& address, const std::vector<std::string>& hosts,
                                      Connect connect) {
    // Comes before scripting is allowed and before the request is made, so a refused address has
    // no effect beyond ending the start.
    if (!mayRunCodeFrom(address, hosts)) return finish();
    allowScripting({*rt::webHost(address)});

    // Redirect targets must pass the same check, or a listed host could send the load on to an
    // unlisted one. The lambda copies `hosts` because the request can outlive this call.
    const rt::HttpRequest request{
        .url = address,
        .contentType = "application/octet-stream",
        .allowRedirect = [hosts](const std::string& target) { return mayRunCodeFrom(target, hosts); }};
    events_ += rt::load(request, [this, connect](rt::HttpReply reply) {
        if (!reply.ok()) return finish();
        rt::host().modules().load(std::move(reply.body),
                                  [this, connect](std::shared_ptr<rt::Object> content) {
                                      // The result is ignored and `finish` follows either way.
                                      // `external_api_initialized` therefore means that the
                                      // attempt is over, not that a portal is connected.
                                      callOutside([&] { (this->*connect)(content); });
                                      finish();
                                  });
    });
}

void ModuleExternalApi::connectKongregate(const rt::Value& content) {
    kongregate_ = content.as<KongregateInterface>();
    EngineGlobal::stage().addChild(kongregate_);
    required(kongregate_).connect();
}

void ModuleExternalApi::connectMindJolt(const rt::Value& content) {
    mindjolt_ = content.as<MindJoltInterface>();
    container_->addChild(mindjolt_);
    required(mindjolt_).connect(gameSettings().mindjold_api_id(), *container_);
}

void ModuleExternalApi::connectNewgrounds(const rt::Value& content) {
    newgrounds_ = content.as<NewgroundsInterface>();
    container_->addChild(newgrounds_);
    required(newgrounds_)
        .connect(rt::host().facts(), gameSettings().newgrounds_api_id(),
                 gameSettings().newgrounds_encryption_key());
    // The first call fetches what makes popups, the second makes one. It is added after the
    // interface, and so lies above it in the container.
    const auto popup = newgrounds_->MedalPopupClass()();
    required(popup).setPosition(MEDAL_POPUP_MARGIN, MEDAL_POPUP_MARGIN);
    container_->addChild(popup);
}

void ModuleExternalApi::finish() {
    // Set before the event is raised, so that `whenReady` callers and listeners agree on the
    // state.
    initialized_ = true;
    events_.clear();
    raiseEvent(EngineEvent::EXTERNAL_API_INITIALIZED);
}

void ModuleExternalApi::submit_score(const std::string& /*boardId*/, const std::string& boardName,
                                     const api::NumberCrypto& score) {
    if (gameSettings().top_score() || active() == API_NULL) return;
    // A failed call closes the submission as the close button would. Kongregate and Newgrounds
    // give no answer to wait for, so their result is raised at once; for MindJolt it comes from
    // the callback in `handOverScore`, and raising it here too would end the submission twice.
    if (!callOutside([&] { handOverScore(boardName, score.value()); })) {
        raiseClose(EngineCloseEvent::SUBMIT_SCORE_ON_CLOSE_BUTTON);
    } else if (active() != API_MINDJOLT) {
        raiseClose(EngineCloseEvent::SUBMIT_SCORE_ON_RESULT);
    }
}

void ModuleExternalApi::handOverScore(const std::string& boardName, double score) {
    if (active() == API_KONGREGATE) return required(kongregate_).submit(boardName, score);
    if (active() == API_NEWGROUND) return required(newgrounds_).sendScore(boardName, score);

    // MindJolt shows a dialog of its own, and says when the player has finished with it.
    EngineGlobal::stage().addChild(container_);
    // The setting is a number, so both 0 and NaN mean no boards, and the score goes out without a
    // name. With 1, the board "Daily" is sent as "daily".
    const bool hasBoards = rt::Value(gameSettings().mindjold_leaderboard()).toBoolean();
    required(mindjolt_).submitScore(score, hasBoards ? std::optional(rt::toLower(boardName)) : std::nullopt,
                                    [] { raiseClose(EngineCloseEvent::SUBMIT_SCORE_ON_RESULT); });
}

void ModuleExternalApi::unlock_achivment(const std::string& /*medalId*/, const std::string& medalName,
                                         double /*value*/) {
    // Tests the pointer rather than `active`, which covers other portals and a Newgrounds
    // interface that did not load. Only the medal's name is passed on, and a failed call goes
    // unreported.
    if (!newgrounds_) return;
    EngineGlobal::stage().addChild(container_);
    callOutside([&] { newgrounds_->unlockMedal(medalName); });
}

}  // namespace engine
