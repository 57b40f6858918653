/*
 * Starts the desktop game from the command line. `run` handles the options in order, then `play`
 * brings up the local portal if one is needed, the desktop host, the engine and the game, and runs
 * the host's loop. The exit code is 0 for a normal end, 1 for an exception and 2 for a misused
 * option.
 */
#include <cstdio>

#include "embedded/icon.h"
#include "engine/register.h"
#include "game/start.h"
#include "host/desktop/desktop_host.h"
#include "host/desktop/folders.h"
#include "host/native/native_codecs.h"
#include "host/native/settings_file.h"
#include "portal/local_portal.h"
#include "runtime/data/settings.h"

namespace {

constexpr const char* USAGE = R"(usage: fernquill [--settings FILE]

A spot-the-difference game.

  --settings FILE  replace the deployment settings that this XML file names
  --help           show this text
  --version        show the version
)";

/// Without a portal the game is still a game, so a failure here is only reported.
std::unique_ptr<portal::LocalPortal> startLocalPortal() {
    // A gateway that is already configured takes the place of the local portal.
    if (!rt::settings().gateway.empty()) return nullptr;
    try {
        auto portal = std::make_unique<portal::LocalPortal>(portal::Options{host::dataFolder() / "portal"});
        portal->redirect(rt::settings());
        return portal;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "fernquill: playing without leader boards and medals: %s\n", error.what());
        return nullptr;
    }
}

void play() {
    // Declared first so that it is destroyed last, after the desktop host. It also redirects the
    // settings before the engine and the game start.
    const auto portal = startLocalPortal();
    host::DesktopHost desktop(embedded::icon());
    engine::registerEngine();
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
        // The step to the next word is taken only when "--settings" matched, so past this check
        // `word` is the file name.
        if (*word != "--settings" || ++word == words.end()) {
            std::fputs(USAGE, stderr);
            return 2;
        }
        host::applySettingsFile(*word);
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
