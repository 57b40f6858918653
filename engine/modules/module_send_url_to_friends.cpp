/*
 * Stores the address and the two phrases as variables, then leaves the rest of the activation to
 * SharingModule, which is set up here with the reply handler's name, the close reasons and the
 * forms for a refusal or wrong fields.
 */
#include "engine/modules/module_send_url_to_friends.h"

#include "engine/engine_global.h"
#include "engine/events/bus.h"

namespace engine {

ModuleSendUrlToFriends& EngineGlobal::module_send_url() {
    return single<ModuleSendUrlToFriends>();
}

ModuleSendUrlToFriends::ModuleSendUrlToFriends()
    : SharingModule({.name = MODULE_NAME,
                     .accessor = "module_send_url",
                     .closeButtonReason = EngineCloseEvent::SEND_URL_ON_CLOSE_BUTTON,
                     .resultReason = EngineCloseEvent::SEND_URL_ON_RESULT,
                     .replyHandler = "handlerRemotingSendUrlToFriends",
                     .onRefusal = ":form:alert:set:error_send_url",
                     .onFieldsError = ":form:send_url_to_friends:set:send_url_to_friends"}) {}

void ModuleSendUrlToFriends::onActivate(const rt::Value& arguments) {
    variables_.set("st_url", arguments[0].toString());
    // The title and the text travel as phrase numbers, not as strings.
    variables_.set("st_title", arguments[1].toNumber());
    variables_.set("st_info", arguments[2].toNumber());
    SharingModule::onActivate(arguments);
}

}  // namespace engine
