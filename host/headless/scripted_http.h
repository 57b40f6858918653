#pragma once

#include <map>
#include <set>
#include <vector>

#include "host/headless/task_queue.h"
#include "runtime/platform/http.h"

namespace host {

/// Answers by the longest scripted prefix of the address; scripting a prefix again replaces it. Any other
/// request fails at once, as on a machine that is offline.
class ScriptedHttp final : public rt::Http {
public:
    using Handler = std::function<rt::HttpReply(const rt::HttpRequest&)>;

    explicit ScriptedHttp(TaskQueue& tasks) : tasks_(tasks) {}

    /// Delays are virtual milliseconds. The handler runs when the request is sent.
    void handle(const std::string& prefix, Handler handler, double delay = 0);
    void reply(const std::string& prefix, rt::Bytes body, double delay = 0);
    void reply(const std::string& prefix, std::string_view body, double delay = 0);
    void fail(const std::string& prefix, double delay = 0);
    /// Says nothing until the time-out of the settings fails the request.
    void stall(const std::string& prefix);
    void forget(const std::string& prefix) { routes_.erase(prefix); }

    /// Lets unscripted requests to this machine really go out. The virtual clock stands still meanwhile.
    void allowLoopback() { loopback_ = true; }
    /// A real exchange, for a handler that delays, drops or mangles what a local server says.
    static rt::HttpReply forward(const rt::HttpRequest& request);

    RequestId send(rt::HttpRequest request, std::function<void(rt::HttpReply)> done) override;
    void cancel(RequestId request) override { cutShort += pending_.erase(request); }

    std::vector<std::string> requestedUrls() const;
    std::vector<rt::HttpRequest> requests;
    /// How many of them the program cancelled before their answer.
    std::size_t cutShort = 0;

private:
    struct Route {
        Handler handler;
        double delay = 0;
    };

    Route routeFor(const std::string& url);

    TaskQueue& tasks_;
    std::map<std::string, Route> routes_;
    std::set<RequestId> pending_;
    RequestId lastId_ = 0;
    bool loopback_ = false;
};

}  // namespace host
