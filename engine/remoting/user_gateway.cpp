/*
 * Builds the four calls of the user service. Each method states the wire name, the reply type, the
 * arguments and the inputs to sign, and leaves signing and sending to the base class.
 */
#include "engine/remoting/user_gateway.h"

#include "engine/engine_global.h"
#include "runtime/data/json.h"

namespace engine {

UserGateway::UserGateway(const Text& address) : RemotingEngineGateway("Default_Models_Amf_User", address) {
    // Only the login operation reads its list, taking the first entry as the fields; the others
    // ignore what they are given.
    operations_ = {
        {"getUserProfileBySession", [this](auto&) { getUserProfileBySession(); }},
        {"getUserProfileByLogin", [this](auto& given) { getUserProfileByLogin(given[0]); }},
        {"getUserProfileByHash", [this](auto&) { getUserProfileByHash(); }},
        {"userLogout", [this](auto&) { userLogout(); }},
    };
}

void UserGateway::getUserProfileBySession() {
    send({.method = "getUserProfileBySession",
          .replyType = RemotingUserEvent::GET_USER_PROFILE_BY_SESSION,
          .arguments = {site(), session(), gameInfoJson()},
          .signedInputs = {site(), session()}});
}

// The fields travel as one JSON text, while the signature takes the nickname and the password from
// them singly, after the site.
void UserGateway::getUserProfileByLogin(const rt::Value& fields) {
    send({.method = "getUserProfileByLogin",
          .replyType = RemotingUserEvent::GET_USER_PROFILE_BY_LOGIN,
          .arguments = {site(), gameInfoJson(), rt::toJson(fields)},
          .signedInputs = {site(), fields[NICKNAME], fields["password"]}});
}

void UserGateway::getUserProfileByHash() {
    send({.method = "getUserProfileByHash",
          .replyType = RemotingUserEvent::GET_USER_PROFILE_BY_HASH,
          .arguments = {site(), EngineGlobal::hash(), gameInfoJson()},
          .signedInputs = {site(), EngineGlobal::hash()}});
}

// The session comes last here, but second in `getUserProfileBySession`. Arguments carry no names
// on the wire, so each list must keep its order.
void UserGateway::userLogout() {
    send({.method = "userLogout",
          .replyType = RemotingUserEvent::USER_LOGOUT,
          .arguments = {site(), gameInfoJson(), session()},
          .signedInputs = {site(), session()}});
}

}  // namespace engine
