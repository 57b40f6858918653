/*
 * Plays through the three modes twice in one process and compares the peak memory after each pass,
 * which shows whether replaying keeps taking more.
 */
#include <sys/resource.h>

#include "tests/bench/bench.h"

namespace bench {
namespace {

double peakMegabytesAfterAllLevels(support::Player& player) {
    for (const auto mode : {support::Player::Easy, support::Player::Medium, support::Player::Hard}) {
        player.beginMode(mode);
        player.winMode();
        player.follow("btn_menu");
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in units of 1024 bytes, so 100000 becomes 102.4 decimal megabytes.
    return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

}  // namespace

void measureMemory(Rig& rig, Report& report) {
    const double first = peakMegabytesAfterAllLevels(rig.player);
    const double second = peakMegabytesAfterAllLevels(rig.player);
    report.atMost("Peak memory over all 27 levels", first, 120, "MB");
    // The peak never falls, so this is zero or more: 100 MB and then 103 MB give 3 %, a miss.
    report.atMost("What a second pass adds", 100 * (second / first - 1), 2, "%");
}

}  // namespace bench
