#pragma once

#include <functional>
#include <string>

#include "runtime/data/value.h"
#include "runtime/events/subscription.h"

namespace rt {

/// Remote calls in the AMF3 remoting format to one gateway. Each call ends on a later turn in exactly one of
/// a result, a fault or a status; any of the handlers may close or destroy the connection.
class RemotingConnection {
public:
    struct Responder {
        std::function<void(const Value& result)> onResult;
        std::function<void(const Value& fault)> onFault{};
    };
    /// Hears why a call got no answer: no usable gateway, a transport failure or an unreadable reply.
    using StatusHandler = std::function<void(const std::string& problem)>;

    RemotingConnection(std::string gateway, StatusHandler onStatus);

    /// `operation` is "Service.method".
    void call(const std::string& operation, Responder responder, List arguments);
    /// Stops waiting for the outstanding calls, as destruction does. They still reach the server.
    void close() { calls_.clear(); }

private:
    std::string gateway_;
    StatusHandler onStatus_;
    int callCount_ = 0;
    Subscriptions calls_;
};

}  // namespace rt
