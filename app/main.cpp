#include <cstdio>

#include "embedded/icon.h"
#include "game/start.h"
#include "host/desktop/desktop_host.h"
#include "host/native/files.h"
#include "host/native/native_codecs.h"
#include "runtime/data/error.h"
#include "runtime/data/settings.h"

namespace {

constexpr const char* USAGE = R"(usage: fernquill [--settings FILE]

A spot-the-difference game.

  --settings FILE  replace the deployment settings that this XML file names
  --help           show this text
  --version        show the version
)";

void applySettings(const std::string& path) {
    const auto content = host::readFile(path);
    try {
        if (!content) throw rt::Error("the file cannot be read");
        rt::settings().apply(rt::asText(*content));
    } catch (const rt::Error& error) {
        throw rt::Error(path + ": " + error.what());
    }
}

void play() {
    host::DesktopHost desktop(embedded::icon());
    game::start();
    desktop.run();
}

int run(const std::vector<std::string>& words) {
    host::installNativeCodecs();
    for (auto word = words.begin(); word != words.end(); ++word) {
        if (*word == "--help") {
            std::fputs(USAGE, stdout);
            return 0;
        }
        if (*word == "--version") {
            std::puts("Fernquill " FERNQUILL_VERSION);
            return 0;
        }
        if (*word != "--settings" || ++word == words.end()) {
            std::fputs(USAGE, stderr);
            return 2;
        }
        applySettings(*word);
    }
    play();
    return 0;
}

}  // namespace

int main(int count, char** words) {
    try {
        return run({words + 1, words + count});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "fernquill: %s\n", error.what());
        return 1;
    }
}
