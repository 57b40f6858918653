#include "engine/modules/module_login.h"

#include "engine/engine_global.h"
#include "engine/events/bus.h"
#include "engine/remoting/user_gateway.h"

namespace engine {
namespace {

constexpr double POLL_DELAY = 5000;
constexpr std::string_view SHOW_LOGIN_FORM = ":form:login:set:login";

/// Announces the sign-in, on which the module closes, if the reply is a success.
bool signsIn(const rt::Value& reply) {
    if (UserGateway::codeOf(reply) != UserGateway::NO_ERROR) return false;
    const rt::Value& user = reply[UserGateway::VALUE];
    if (user[UserGateway::USER_SESSION_ID].isNullish()) return false;
    raiseEvent(EngineEvent::USER_IS_LOGINED, user);
    return true;
}

}  // namespace

ModuleLogin& EngineGlobal::module_login() {
    return single<ModuleLogin>();
}

ModuleLogin::ModuleLogin() : PrototypeModule(MODULE_NAME, ModuleDescription::embedded("module_login")) {
    addFunction("handlerOnCloseButton", [] { raiseClose(EngineCloseEvent::LOGIN_ON_CLOSE_BUTTON); });
    addFunction("startCheckByUserHash", [this] { startCheckByUserHash(); });
    addFunction("stopCheckByUserHash", [this] { stopCheckByUserHash(); });
    addFunction("handlerRemotingGetUserProfileBySession",
                [this](const rt::Value& reply) { handlerRemotingGetUserProfileBySession(reply); });
    addFunction("handlerRemotingGetUserProfileByLogin",
                [this](const rt::Value& reply) { handlerRemotingGetUserProfileByLogin(reply); });
    addFunction("handlerRemotingGetUserProfileByHash",
                [this](const rt::Value& reply) { handlerRemotingGetUserProfileByHash(reply); });
    addFunction("handlerErrorRemotingGetUserProfileByHash",
                [this] { handlerErrorRemotingGetUserProfileByHash(); });
}

void ModuleLogin::iniEvents() {
    // The hosting page may sign the player in too.
    events_ += onEvent(EngineEvent::USER_IS_LOGINED, [] { raiseClose(EngineCloseEvent::LOGIN_ON_RESULT); });
    PrototypeModule::iniEvents();
}

void ModuleLogin::clearEvents() {
    stopCheckByUserHash();
    // The password is kept for a retry, and no longer.
    variables_.erase("obj_login_fields");
    PrototypeModule::clearEvents();
}

void ModuleLogin::handlerRemotingGetUserProfileBySession(const rt::Value& reply) {
    if (signsIn(reply)) return;
    raiseEvent(EngineEvent::USER_IS_LOGOUTED);
    execute(SHOW_LOGIN_FORM);
}

void ModuleLogin::handlerRemotingGetUserProfileByLogin(const rt::Value& reply) {
    if (signsIn(reply)) return;
    if (UserGateway::codeOf(reply) == UserGateway::FIELDS_ERROR) {
        getFormByID(":form:login")->setErrorFields(reply[UserGateway::ERROR_FIELDS].list());
        execute(SHOW_LOGIN_FORM);
    } else {
        execute(":form:alert:set:error_get_user_profile_by_login");
    }
    raiseEvent(EngineEvent::USER_IS_LOGOUTED);
}

void ModuleLogin::handlerRemotingGetUserProfileByHash(const rt::Value& reply) {
    if (!signsIn(reply) && polling_) startCheckByUserHash();
}

void ModuleLogin::handlerErrorRemotingGetUserProfileByHash() {
    // The player may have closed the waiting form while its request was on its way: the poll is over then,
    // and its failure must not bring back a dialog.
    if (!polling_) return;
    stopCheckByUserHash();
    execute(":form:alert:set:error_remoting_get_user_profile_by_hash");
}

void ModuleLogin::startCheckByUserHash() {
    polling_ = true;
    pollTimer_ =
        rt::setTimeout(POLL_DELAY, [this] { execute(":gateway:user:set:get_user_profile_by_hash"); });
}

void ModuleLogin::stopCheckByUserHash() {
    polling_ = false;
    pollTimer_.end();
}

}  // namespace engine
