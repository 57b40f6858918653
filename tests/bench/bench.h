#pragma once

#include "tests/player/player.h"
#include "tests/portal_support/test_portal.h"
#include "tests/support/temp_folder.h"

namespace bench {

/// The installed program at its main menu: game, engine and local portal, painting every turn at 1440×1080.
struct Rig {
    Rig();

    support::TempFolder folder;
    host::HeadlessHost headless{{1440, 1080, 1.5}};
    support::TestPortal portal{folder.path(), headless.http()};
    support::Player player{headless};
};

/// Prints figures beside their targets and remembers a miss.
class Report {
public:
    void note(const char* what, double value, const char* unit);
    void atMost(const char* what, double value, double target, const char* unit);
    bool missed() const { return missed_; }

private:
    bool missed_ = false;
};

void measureFrames(Rig& rig, Report& report);
void measureMemory(Rig& rig, Report& report);
void measurePictures(Rig& rig, Report& report);

}  // namespace bench
