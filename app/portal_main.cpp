/*
 * Runs the portal as a program of its own. The options are read as pairs of name and value, the
 * portal is started with them, and the main thread then waits for a signal to stop.
 */
#include <charconv>
#include <csignal>
#include <cstdio>

#include "host/native/native_codecs.h"
#include "host/native/settings_file.h"
#include "portal/local_portal.h"
#include "runtime/data/error.h"

namespace {

constexpr const char* USAGE =
    R"(usage: fernquill-portal --data FOLDER [--port N] [--settings FILE] [--static FOLDER]

A portal for Fernquill that serves this machine only. It prints its address and runs until it is interrupted.
Its gateway is at "/gateway".

  --data FOLDER    where accounts, scores and medals are kept; made when missing
  --port N         listen on this port instead of any free one
  --settings FILE  replace the deployment settings that this XML file names
  --static FOLDER  serve these files too, and their index.html at "/"
  --help           show this text
)";

// Parsing into 16 bits does the range check: "70000" overflows and is refused. So are "80x", which
// leaves text over, and an empty text, while "0" is accepted.
int parsePort(const std::string& text) {
    std::uint16_t port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (error != std::errc() || *end != '\0') throw rt::Error(text + " is not a port");
    return port;
}

// False means that the name is unknown. A settings file is applied at once, while the other values
// are only noted in `options`.
bool takeOption(const std::string& name, const std::string& value, portal::Options& options) {
    if (name == "--data") {
        options.dataFolder = value;
    } else if (name == "--port") {
        options.port = parsePort(value);
    } else if (name == "--settings") {
        host::applySettingsFile(value);
    } else if (name == "--static") {
        options.staticFolder = value;
    } else {
        return false;
    }
    return true;
}

void serve(const portal::Options& options) {
    // Blocked before the portal's threads start, so that only `sigwait` gets them.
    sigset_t interruptions;
    sigemptyset(&interruptions);
    sigaddset(&interruptions, SIGINT);
    sigaddset(&interruptions, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &interruptions, nullptr);

    const portal::LocalPortal portal(options);
    std::printf("%s/\n", portal.address().c_str());
    // Output to a pipe is buffered, so without the flush a reader could wait for the address as
    // long as the portal runs.
    std::fflush(stdout);
    int received = 0;
    // Blocks until one of the two signals comes; the return from here then destroys the portal.
    sigwait(&interruptions, &received);
}

int run(const std::vector<std::string>& words) {
    if (words == std::vector<std::string>{"--help"}) {
        std::fputs(USAGE, stdout);
        return 0;
    }
    host::installNativeCodecs();
    portal::Options options;
    // An odd number of words cannot be pairs, so no option is applied and the usage is shown. This
    // also keeps `at + 1` inside the list.
    bool understood = words.size() % 2 == 0;
    for (std::size_t at = 0; understood && at < words.size(); at += 2) {
        understood = takeOption(words[at], words[at + 1], options);
    }
    if (!understood || options.dataFolder.empty()) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    serve(options);
    return 0;
}

}  // namespace

int main(int count, char** words) {
    try {
        return run({words + 1, words + count});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "fernquill-portal: %s\n", error.what());
        return 1;
    }
}
