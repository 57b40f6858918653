#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "portal/clock.h"
#include "runtime/data/settings.h"

namespace portal {

class LoopbackServer;
class Records;

struct Options {
    /// Made when missing. Several portals may share one at the same time.
    std::filesystem::path dataFolder;
    /// 0 takes any free port.
    int port = 0;
    /// When set, its files are served too, and its "index.html" at "/".
    std::filesystem::path staticFolder{};
    Clock clock = systemTime;
    /// How long a connection may take to send its whole request, however steadily its bytes come.
    std::chrono::milliseconds patience = std::chrono::seconds(5);
};

/// A small stand-in for the portal's server: the remote-call gateway, its pictures and a few pages. It serves
/// this machine only, from threads of its own, until it is destroyed. The codecs must be installed.
class LocalPortal {
public:
    /// Keeps a copy of the settings in force. Throws `rt::Error` when the folder or the port cannot be used.
    explicit LocalPortal(const Options& options);
    ~LocalPortal();

    /// "http://127.0.0.1:PORT"
    const std::string& address() const { return address_; }
    /// Makes remote calls, portal links and the sharing service lead here.
    void redirect(rt::Settings& settings) const;
    Records& records() { return *records_; }

private:
    std::unique_ptr<Records> records_;
    std::unique_ptr<LoopbackServer> server_;
    std::string address_;
};

}  // namespace portal
