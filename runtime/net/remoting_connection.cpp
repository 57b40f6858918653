/*
 * Sends each remote call as an encoded POST to the gateway and routes the reply to one handler. A
 * call registers a link in the connection's subscriptions, then gives `load` a closure that
 * decodes the reply and picks the result, fault or status handler. Closing the connection ends
 * those links, so a late reply reaches nobody.
 */
#include "runtime/net/remoting_connection.h"

#include <utility>

#include "runtime/data/error.h"
#include "runtime/data/remoting_envelope.h"
#include "runtime/motion/schedule.h"
#include "runtime/net/loader.h"

namespace rt {

namespace {

RemotingReply findReply(const HttpReply& response, const std::string& id) {
    if (!response.ok()) throw Error(response.error);
    for (const RemotingReply& reply : decodeRemotingReplies(response.body)) {
        if (reply.id == id) return reply;
    }
    throw Error("the reply does not answer the call");
}

}  // namespace

RemotingConnection::RemotingConnection(std::string gateway, StatusHandler onStatus)
    : gateway_(std::move(gateway)), onStatus_(std::move(onStatus)) {}

void RemotingConnection::call(const std::string& operation, Responder responder, List arguments) {
    // Ids start at "/1" and grow by one per call; `findReply` accepts only a reply with the same
    // id.
    const std::string id = '/' + std::to_string(++callCount_);
    // Only the answer can be given up: cutting the transfer short could lose what the call carries.
    const auto awaited = std::make_shared<Link>();
    calls_ += Subscription(awaited);
    // It holds copies rather than `this`, because it may outlive the connection.
    auto deliver = [id, awaited, responder = std::move(responder),
                    onStatus = onStatus_](const HttpReply& response) {
        // Cleared before a handler runs, so one that closes the connection finds this call already
        // settled.
        if (!std::exchange(awaited->live, false)) return;
        RemotingReply reply;
        try {
            reply = findReply(response, id);
        } catch (const Error& error) {
            return onStatus(error.what());
        }
        // Outside the `try`, so an `Error` thrown by a handler is not reported as an unreadable
        // reply.
        const auto& handler = reply.isFault ? responder.onFault : responder.onResult;
        if (handler) handler(reply.value);
    };

    try {
        Bytes body = encodeRemotingCalls({{operation, id, std::move(arguments)}});
        load({gateway_, std::move(body), std::string(REMOTING_CONTENT_TYPE)}, deliver).detach();
    } catch (const Error& error) {
        // The error goes through `deliver` as a failed reply, so `findReply` throws it again and
        // `onStatus` hears it after `call` has returned.
        calls_ += setTimeout(0, [deliver, failure = HttpReply{error.what(), {}}] { deliver(failure); });
    }
}

}  // namespace rt
