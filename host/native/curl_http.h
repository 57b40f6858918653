#pragma once

#include <chrono>
#include <map>
#include <memory>

#include "runtime/platform/http.h"

namespace host {

/// HTTP through libcurl, without threads of its own: transfers move, and callbacks run, only inside `poll`
/// and `wait`. A connection that stalls for the time-out of the settings fails, and so does an exchange that
/// lasts longer than the time-out and the little more that each byte it has moved allows.
class CurlHttp : public rt::Http {
public:
    static constexpr std::size_t MAX_REPLY_SIZE = std::size_t{32} << 20;

    CurlHttp();
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;
    ~CurlHttp() override;

    RequestId send(rt::HttpRequest request, std::function<void(rt::HttpReply)> done) override;
    void cancel(RequestId request) override;

    /// Whether some request has yet to be answered; a loop should keep calling `poll` while so.
    bool pending() const { return !transfers_.empty(); }
    /// Never blocks. True when it delivered a reply.
    bool poll();
    /// Blocks until it has delivered a reply (true), nothing is pending or `limit` has passed.
    bool wait(std::chrono::milliseconds limit = std::chrono::hours(1));

private:
    class Transfer;

    void* multi_;
    std::map<RequestId, std::unique_ptr<Transfer>> transfers_;
    RequestId lastId_ = 0;
};

}  // namespace host
