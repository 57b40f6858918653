/*
 * Answers requests from scripted routes on the virtual clock. `send` finds the route and runs its
 * handler at once, then posts the reply to arrive after the route's delay. An id stays in
 * `pending_` until its answer or its cancellation, whichever comes first.
 */
#include "host/headless/scripted_http.h"

#include "host/native/curl_http.h"
#include "runtime/data/settings.h"
#include "runtime/data/web_address.h"

namespace host {

namespace {

ScriptedHttp::Handler failWith(const std::string& error) {
    return [error](const rt::HttpRequest&) { return rt::HttpReply{error, {}}; };
}

}  // namespace

void ScriptedHttp::handle(const std::string& prefix, Handler handler, double delay) {
    routes_[prefix] = {std::move(handler), delay};
}

void ScriptedHttp::reply(const std::string& prefix, rt::Bytes body, double delay) {
    handle(
        prefix,
        [body = std::move(body)](const rt::HttpRequest&) {
            return rt::HttpReply{"", body};
        },
        delay);
}

void ScriptedHttp::reply(const std::string& prefix, std::string_view body, double delay) {
    reply(prefix, rt::toBytes(body), delay);
}

void ScriptedHttp::fail(const std::string& prefix, double delay) {
    handle(prefix, failWith("the connection was refused"), delay);
}

void ScriptedHttp::stall(const std::string& prefix) {
    // The time-out is read when the prefix is scripted, not when a request is sent.
    handle(prefix, failWith("the connection stalled"),
           static_cast<double>(rt::settings().httpTimeout.count()));
}

rt::HttpReply ScriptedHttp::forward(const rt::HttpRequest& request) {
    rt::HttpReply result{"the address is not on this machine", {}};
    if (!rt::isLoopbackAddress(request.url)) return result;
    CurlHttp curl;
    curl.send(request, [&](rt::HttpReply reply) { result = std::move(reply); });
    // The callback fills the local `result`, so the exchange has to end before this returns.
    curl.wait();
    return result;
}

ScriptedHttp::Route ScriptedHttp::routeFor(const std::string& url) {
    // Of two prefixes of one address, the longer sorts last.
    for (auto entry = routes_.rbegin(); entry != routes_.rend(); ++entry) {
        // Walking backwards meets "/a/b" before "/a", so the first match is the longest.
        const auto& [prefix, route] = *entry;
        if (url.starts_with(prefix)) return route;
    }
    return {loopback_ ? forward : failWith("there is no network")};
}

rt::Http::RequestId ScriptedHttp::send(rt::HttpRequest request, std::function<void(rt::HttpReply)> done) {
    const RequestId id = ++lastId_;
    pending_.insert(id);
    requests.push_back(request);
    // A copy, so that a handler may script or forget prefixes while it runs.
    const Route route = routeFor(request.url);
    tasks_.post(
        [this, id, reply = route.handler(request), done = std::move(done)] {
            // After a `cancel` nothing is left to erase, and `done` is not called. Erasing first
            // also keeps a late `cancel` from counting in `cutShort`.
            if (pending_.erase(id)) done(reply);
        },
        route.delay);
    return id;
}

std::vector<std::string> ScriptedHttp::requestedUrls() const {
    std::vector<std::string> urls;
    for (const rt::HttpRequest& request : requests) urls.push_back(request.url);
    return urls;
}

}  // namespace host
