/*
 * Carries the session both ways between the page's Profile script and the engine. A session from
 * the page goes through adoptSession, after which the server can be asked for its profile; the
 * gateway's reply becomes USER_IS_LOGINED or USER_IS_LOGOUTED on the bus. Either event, whoever
 * raised it, leads to reportSession, which tells the page only of a session that differs from
 * lastSessionId_.
 */
#include "engine/modules/module_portal_communicator.h"

#include "engine/engine_global.h"
#include "engine/events/bus.h"
#include "engine/modules/module_game_info.h"
#include "runtime/platform/host.h"
#include "runtime/platform/page.h"

namespace engine {
namespace {

std::optional<rt::Value> callPage(const std::string& function, const rt::List& arguments = {}) {
    return rt::host().page().call("Profile." + function, arguments);
}

std::optional<std::string> sessionOfPage() {
    const std::optional<rt::Value> answer = callPage("getSessionID");
    // Empty both when the call fails and when the page's answer holds no text.
    return answer ? answer->optionalText() : std::nullopt;
}

void reportProfileChange() {
    callPage("updateProfileForAllWindows", {EngineGlobal::session_id()});
}

}  // namespace

ModulePortalCommunicator& EngineGlobal::module_portal_communicator() {
    return single<ModulePortalCommunicator>();
}

void ModulePortalCommunicator::iniEvents() {
    events_.clear();
    // The value of a transport error has no code, so it signs the player out too.
    for (const auto type : {RemotingUserEvent::GET_USER_PROFILE_BY_SESSION, RemotingUserEvent::ERROR}) {
        events_ += gateway_.addEventListener<ValueEvent>(type, [](const ValueEvent& reply) {
            if (UserGateway::codeOf(reply.value) == UserGateway::NO_ERROR) {
                raiseEvent(EngineEvent::USER_IS_LOGINED, reply.value[UserGateway::VALUE]);
            } else {
                raiseEvent(EngineEvent::USER_IS_LOGOUTED);
            }
        });
    }
    for (const auto type : {EngineEvent::USER_IS_LOGINED, EngineEvent::USER_IS_LOGOUTED}) {
        events_ += onEvent(type, [this] { reportSession(); });
    }
    for (const auto type :
         {EngineEvent::TAKE_ACHIVMENT, EngineEvent::CHALENGE_DONE, EngineEvent::SCORE_DONE}) {
        events_ += onEvent(type, [] {
            if (EngineGlobal::login) reportProfileChange();
        });
    }
    events_ += onEvent(EngineEvent::AVATAR_SAVED, &reportProfileChange);

    rt::Page& page = rt::host().page();
    page.addCallback("updateUserProfile", [this](const rt::List&) { updateUserProfile(); });
    page.addCallback("changeSessionID", [this](const rt::Value& arguments) {
        changeSessionID(arguments[0].textOr(EngineGlobal::NO_SESSION));
    });
}

void ModulePortalCommunicator::startAction() {
    if (const auto sessionId = sessionOfPage()) adoptSession(*sessionId);
    const ModuleGameInfo& game = EngineGlobal::module_game_info();
    // Game info that has not loaded answers true for achivments and top_score, so the profile is
    // then asked for. The request is skipped only if both are off and the panel or its profile
    // part is off too.
    if (game.achivments() || game.top_score() || (game.top_panel() && game.top_panel_profile())) {
        updateUserProfile();
    }
}

std::string ModulePortalCommunicator::getSessionIDFromPortal() const {
    return sessionOfPage().value_or(std::string(EngineGlobal::NO_SESSION));
}

bool ModulePortalCommunicator::linkSelect(std::string_view linkId) const {
    return callPage("selectLink", {linkId}).value_or(false).toBoolean();
}

void ModulePortalCommunicator::updateUserProfile() {
    gateway_.getUserProfileBySession();
}

void ModulePortalCommunicator::changeSessionID(const std::string& sessionId) {
    // The page repeating the current session costs no request.
    if (sessionId == EngineGlobal::session_id()) return;
    adoptSession(sessionId);
    updateUserProfile();
}

void ModulePortalCommunicator::adoptSession(const std::string& sessionId) {
    EngineGlobal::setSessionId(sessionId);
    // Recording it as known to the page keeps reportSession from sending the page's own session
    // back to it.
    lastSessionId_ = sessionId;
}

void ModulePortalCommunicator::reportSession() {
    const auto sessionId = EngineGlobal::session_id();
    // The call counts as delivered once the page gives an answer, whatever that answer says. After
    // a failed call lastSessionId_ stays as it was, so the next sign-in or sign-out event tries
    // again.
    if (sessionId != lastSessionId_ && callPage("checkGlobalSession", {sessionId}))
        lastSessionId_ = sessionId;
}

}  // namespace engine
