/*
 * Sends signed calls to one named service and turns replies and faults into events on the gateway.
 * A subclass fills a `Call` for `send`, which appends the signature and gives the connection two
 * handlers; these lead to `onResult` or `onFault` with the call's reply type. Trouble with the
 * connection itself comes through the callback set at construction, which knows no call.
 */
#include "engine/remoting/remoting_engine_gateway.h"

#include "engine/engine_global.h"
#include "runtime/data/digest.h"
#include "runtime/data/json.h"
#include "runtime/data/settings.h"
#include "runtime/platform/host.h"

namespace engine {
namespace {

// The page's parameter is looked up first on each use. Without it, a given address counts even
// when empty; only an absent one falls back to `gateway_url()`.
std::string gatewayAddress(const std::optional<std::string>& given) {
    return EngineGlobal::page_params()["gateway"].textOr(given.value_or(EngineGlobal::gateway_url()));
}

// The inputs are joined in their order, without a separator, and the method's suffix follows. A
// site "abc" with an absent session gives "abcnull" plus the suffix.
std::string signatureOf(std::string_view method, const rt::List& inputs) {
    std::string text;
    for (const rt::Value& input : inputs) text += input.textOr("null");
    return rt::md5Hex(text + rt::settings().signingSuffix(method));
}

}  // namespace

// `service` is kept as a view, so its text must outlive the gateway, as a literal does.
RemotingEngineGateway::RemotingEngineGateway(std::string_view service, const Text& address)
    : service_(service), connection_(gatewayAddress(address), [this](const std::string& problem) {
          rt::trace("Remote call failed: " + problem);
          dispatchEvent(RemotingEngineEvent(RemotingEngineEvent::ERROR, "Error connection_status"));
      }) {}

int RemotingEngineGateway::codeOf(const rt::Value& reply) {
    const rt::Value& code = reply[ERROR];
    // The code must survive the round trip through an integer: 3 and "3" give 3, but "03", "3.5"
    // and a number too large for an int give -1.
    const bool readable =
        (code.isNumber() || code.isText()) && code.toString() == std::to_string(code.toInt());
    return readable ? code.toInt() : -1;
}

// An address given to a single gateway's constructor does not count here.
bool RemotingEngineGateway::hasServer() {
    return !gatewayAddress(std::nullopt).empty();
}

void RemotingEngineGateway::callOperation(std::string_view name, const rt::List& parameters) {
    if (const auto found = operations_.find(name); found != operations_.end()) found->second(parameters);
}

void RemotingEngineGateway::send(Call call) {
    call.arguments.push_back(signatureOf(call.method, call.signedInputs));
    // The handlers can run after `call` is gone, so they copy this view; the text behind it must
    // last, as the event constants do.
    const std::string_view type = call.replyType;
    const RemotingEngineResponder responder{
        .onResult = [this, type](const rt::Value& result) { onResult(type, result); },
        .onFault = [this, type](const rt::Value&) { onFault(type); }};
    connection_.call(std::string(service_).append(".").append(call.method), responder,
                     std::move(call.arguments));
}

std::string RemotingEngineGateway::site() {
    return EngineGlobal::site_name();
}

RemotingEngineGateway::Text RemotingEngineGateway::session() {
    return EngineGlobal::session_id();
}

std::string RemotingEngineGateway::gameInfoJson() {
    return rt::toJson(EngineGlobal::game_info().object());
}

void RemotingEngineGateway::onResult(std::string_view replyType, const rt::Value& result) {
    dispatchEvent(RemotingEngineEvent(replyType, result));
}

void RemotingEngineGateway::onFault(std::string_view replyType) {
    dispatchEvent(RemotingEngineEvent(RemotingEngineEvent::ERROR, replyType));
}

}  // namespace engine
