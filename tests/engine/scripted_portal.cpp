/*
 * Plays a gateway over scripted HTTP: the constructor points the settings at it, and each request
 * is then decoded, logged in calls and answered from replies by its method's name.
 */
#include "tests/engine/scripted_portal.h"

#include "runtime/data/settings.h"

namespace support {
namespace {

// "Service.getSet" gives "getSet". Without a dot, find returns npos, and adding one wraps it to
// zero, so the whole text is kept.
std::string methodOf(const rt::RemotingCall& call) {
    return call.operation.substr(call.operation.find('.') + 1);
}

}  // namespace

ScriptedPortal::ScriptedPortal(host::ScriptedHttp& http) : http_(http) {
    rt::settings().gateway = ADDRESS;
    serve();
}

void ScriptedPortal::serve(double delay) {
    const auto respond = [this](const rt::HttpRequest& request) {
        // Reads the first call of a body only. It is logged before an answer is looked up, so
        // unanswered methods are counted too.
        const rt::RemotingCall& call =
            calls.emplace_back(rt::decodeRemotingCalls(request.body.value()).at(0));
        const std::string method = methodOf(call);
        // Looked up when the request comes, so an answer set after serve still counts.
        const rt::Value reply = replies.has(method) ? replies[method] : rt::Map{{"error", 2}};
        return rt::HttpReply{"", rt::encodeRemotingReplies({{call.id, false, reply}})};
    };
    http_.handle(ADDRESS, respond, delay);
}

void ScriptedPortal::answer(const std::string& method, const rt::Value& value, int code) {
    replies.set(method, rt::Map{{"error", code}, {"value", value}});
}

std::vector<rt::List> ScriptedPortal::callsOf(std::string_view method) const {
    std::vector<rt::List> arguments;
    for (const rt::RemotingCall& call : calls) {
        if (methodOf(call) == method) arguments.push_back(call.arguments);
    }
    return arguments;
}

}  // namespace support
