/*
 * Runs one group of measurements per process, picked by the single command-line word. The chosen
 * function drives the player inside the rig and hands its figures to the report, which prints them
 * and remembers a missed target for the exit status.
 */
#include <cstdio>
#include <map>

#include "engine/register.h"
#include "host/native/files.h"
#include "tests/bench/bench.h"

namespace bench {

Rig::Rig() {
    headless.packagedFiles["xml/default.xml"] = rt::asText(host::readFile(GAME_SETTINGS_FILE).value());
    headless.paintEveryTurn = true;
    engine::registerEngine();
    player.start();
}

void Report::note(const char* what, double value, const char* unit) {
    std::printf("%-58s %8.2f %s\n", what, value, unit);
}

void Report::atMost(const char* what, double value, double target, const char* unit) {
    const bool met = value <= target;
    std::printf("%-58s %8.2f %-6s target %g%s\n", what, value, unit, target, met ? "" : "   MISSED");
    // Once set, the flag stays set, so a later met target cannot hide an earlier miss. A NaN
    // compares false and counts as missed.
    missed_ = missed_ || !met;
}

}  // namespace bench

// Each part is a run of its own, so that it finds no cache warm and no memory taken.
int main(int count, char** words) {
    const std::string_view part = count == 2 ? words[1] : "";
    const std::map<std::string_view, void (*)(bench::Rig&, bench::Report&)> parts{
        {"frames", bench::measureFrames},
        {"memory", bench::measureMemory},
        {"pictures", bench::measurePictures}};
    // Checked before the rig exists, so a wrong call starts no engine. No word, or more than one,
    // leaves the part empty, which matches no key.
    if (!parts.contains(part)) {
        std::fputs("usage: fernquill-bench frames|memory|pictures\n", stderr);
        return 2;
    }
    bench::Rig rig;
    bench::Report report;
    parts.at(part)(rig, report);
    return report.missed() ? 1 : 0;
}
