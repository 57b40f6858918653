#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "portal/http/message.h"

namespace portal {

/// HTTP on 127.0.0.1. It turns away what a page of another site could make a browser send, and requests
/// without a bound on their size. Its threads sleep while there is no request and stop without a wait.
class LoopbackServer {
public:
    static constexpr std::size_t MAX_BODY_SIZE = std::size_t{8} << 20;

    /// Runs on several threads at once.
    using Handler = std::function<Response(const Request&)>;

    /// The files of `staticFolder`, unless that is empty, come before the handler. A connection that has not
    /// sent its whole request within `patience` is closed. Throws `rt::Error`.
    LoopbackServer(int port, const std::filesystem::path& staticFolder, Handler handler,
                   std::chrono::milliseconds patience);
    ~LoopbackServer();

    int port() const { return port_; }

private:
    class Listener;

    std::unique_ptr<Listener> listener_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace portal
