#pragma once

#include <functional>
#include <optional>
#include <string>

#include "runtime/data/bytes.h"

namespace rt {

struct HttpRequest {
    std::string url;
    /// With a body it is a POST.
    std::optional<Bytes> body{};
    std::string contentType{};
    /// Set for code: a redirect to an address that it refuses fails the request.
    std::function<bool(const std::string& url)> allowRedirect{};
};

struct HttpReply {
    /// Empty on success; a status other than 2xx is a failure too.
    std::string error;
    Bytes body;

    bool ok() const { return error.empty(); }
};

class Http {
public:
    using RequestId = int;

    virtual ~Http() = default;

    /// `done` runs once, on a later turn, unless the request is cancelled. Only http and https are spoken;
    /// the reply's size and the wait for it are bounded.
    virtual RequestId send(HttpRequest request, std::function<void(HttpReply)> done) = 0;
    virtual void cancel(RequestId request) = 0;
};

}  // namespace rt
