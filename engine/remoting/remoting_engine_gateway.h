#pragma once

#include <map>
#include <optional>

#include "engine/remoting/remoting_events.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/net/remoting_connection.h"

namespace engine {

using RemotingService = rt::RemotingConnection;
using RemotingEngineResponder = RemotingService::Responder;
using RemotingEventDispatcher = rt::EventDispatcher;

/// A client of one service of the portal's server. Each call ends in one `RemotingEngineEvent` on the gateway
/// itself: the reply under the call's own type, whatever its code, or `RemotingEngineEvent::ERROR`.
class RemotingEngineGateway : public RemotingEventDispatcher {
public:
    using Text = std::optional<std::string>;

    /// The keys of a reply, and the codes that both services share.
    static constexpr std::string_view VALUE = "value";
    static constexpr std::string_view ERROR = "error";
    static constexpr std::string_view ERROR_FIELDS = "error_fields";
    static constexpr int NO_ERROR = 0;
    static constexpr int HASH_ERROR = 1;
    static constexpr int SESSION_ERROR = 2;
    static constexpr int SITE_NOT_EXIST = 3;
    static constexpr int GAME_NOT_EXIST = 4;

    /// A reply's code; -1 when it has none, so that a malformed reply is never a success.
    static int codeOf(const rt::Value& reply);
    /// False when neither the hosting page nor the settings name a gateway.
    static bool hasServer();

    /// Calls an operation by its method name, as module descriptions do. Missing parameters take their
    /// defaults, and an unknown name does nothing.
    void callOperation(std::string_view name, const rt::List& parameters);
    bool hasOperation(std::string_view name) const { return operations_.contains(name); }

    /// Closes the connection; calls that are still under way arrive, but are never answered.
    void clearEvents() { connection_.close(); }

protected:
    struct Call {
        /// On the wire, without the service.
        std::string_view method;
        std::string_view replyType;
        rt::List arguments;
        rt::List signedInputs;
    };

    /// The hosting page's parameter "gateway" wins over `address`, and that over the settings.
    RemotingEngineGateway(std::string_view service, const Text& address);

    /// Appends the signature and sends the call.
    void send(Call call);
    static std::string site();
    static Text session();
    static std::string gameInfoJson();

    /// Each takes its parameters as one list.
    std::map<std::string_view, std::function<void(const rt::Value&)>> operations_;

private:
    void onResult(std::string_view replyType, const rt::Value& result);
    void onFault(std::string_view replyType);

    std::string_view service_;
    RemotingService connection_;
};

}  // namespace engine
