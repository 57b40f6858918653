/*
 * Sends the code of a server reply to the action chosen for it and ends the module with a close
 * reason. The constructor offers three functions for the description to run; a reply goes through
 * routeReply to accepted on success, or to one of the kind's actions on failure.
 */
#include "engine/modules/sharing_module.h"

#include "engine/events/bus.h"
#include "engine/remoting/game_gateway.h"

namespace engine {

SharingModule::SharingModule(const Kind& kind)
    : PrototypeModule(kind.name, ModuleDescription::embedded(kind.accessor)), kind_(kind) {
    addFunction("handlerOnCloseButton", [this] { handlerOnCloseButton(); });
    addFunction("handlerOnResult", [this] { handlerOnResult(); });
    addFunction(kind.replyHandler, [this](const rt::Value& reply) { routeReply(reply); });
}

void SharingModule::routeReply(const rt::Value& reply) {
    const int code = GameGateway::codeOf(reply);
    if (code == GameGateway::NO_ERROR) {
        accepted(reply[GameGateway::VALUE]);
    } else if (code == GameGateway::SESSION_ERROR && !kind_.onSessionError.empty()) {
        // Had this action been empty, the code would have fallen through to the refusal.
        execute(kind_.onSessionError);
    } else if (code == GameGateway::FIELDS_ERROR && !kind_.onFieldsError.empty()) {
        // The action itself names the form as its target, so the marks land on the form it shows.
        const auto form = getFormByID(ModuleAction::parse(kind_.onFieldsError).target);
        form->setErrorFields(reply[GameGateway::ERROR_FIELDS].list());
        execute(kind_.onFieldsError);
    } else {
        execute(kind_.onRefusal);
    }
}

void SharingModule::accepted(const rt::Value& /*value*/) {
    handlerOnResult();
}

void SharingModule::offerToFriends(const rt::Value& address) {
    // Whatever the code says, nothing is shared until it has an address.
    if (address.textOr().empty()) return execute(kind_.onRefusal);
    // Stored before the action runs, because params of type "var" take their values from
    // variables_.
    variables_.set("st_url", address.textOr());
    execute(":module:send_url:set:send_url");
}

void SharingModule::handlerOnCloseButton() const {
    raiseClose(kind_.closeButtonReason);
}

void SharingModule::handlerOnResult() const {
    raiseClose(kind_.resultReason);
}

}  // namespace engine
