#include "engine/register.h"
#include "host/native/files.h"
#include "runtime/motion/schedule.h"
#include "tests/player/player.h"
#include "tests/portal_support/test_portal.h"
#include "tests/support/headless_test.h"

namespace {

/// The installed game with the engine, its panel and the local portal: all that lives beside the main menu.
class IdleMenuTest : public support::HeadlessTest {
protected:
    IdleMenuTest() {
        engine::registerEngine();
        headless.packagedFiles["xml/default.xml"] = rt::asText(host::readFile(PACKAGED_SETTINGS).value());
    }

    /// How often the loop woke in that time.
    int turnsDuring(double milliseconds) {
        int turns = 0;
        headless.aroundTurn = [&](const auto& turn) {
            ++turns;
            turn();
        };
        advance(milliseconds);
        headless.aroundTurn = nullptr;
        return turns;
    }

    support::TestPortal portal{tempFolder(), headless.http()};
    support::Player player{headless};
};

TEST_F(IdleMenuTest, TheMainMenuSleepsUntilATimerIsDueAndStillAnswersAtOnce) {
    headless.paintEveryTurn = true;
    player.start();
    // The other screens' art is read ahead in slices of the frame, as many as the machine is slow; then the
    // menu sleeps.
    for (int second = 0; second < 120 && turnsDuring(1000) > 2; ++second) {
    }
    EXPECT_EQ(headless.runtime().nextWake(), rt::schedule::nextTimerDue());
    const int painted = headless.paintedFrames();
    EXPECT_LE(turnsDuring(10'000), 11);
    EXPECT_EQ(headless.paintedFrames(), painted);

    hover(get("btn_play"));
    EXPECT_GT(headless.paintedFrames(), painted) << "the button lights up";
    player.follow("btn_play");
    EXPECT_TRUE(find("btn_type_1"));
}

}  // namespace
