#include <algorithm>
#include <map>

#include "engine/register.h"
#include "framework/framework.h"
#include "game/start.h"
#include "host/native/files.h"
#include "runtime/render/compositor.h"
#include "tests/player/player.h"
#include "tests/portal_support/test_portal.h"
#include "tests/support/headless_test.h"

namespace {

/// The installed game with the engine and the local portal, at the engine's start-up screen.
class FirstGateTest : public support::HeadlessTest {
protected:
    FirstGateTest() {
        engine::registerEngine();
        headless.packagedFiles["xml/default.xml"] = rt::asText(host::readFile(PACKAGED_SETTINGS).value());
        headless.paintEveryTurn = true;
        game::start();
        waitFor("btn_play");
        advance(3000);
    }

    /// Whether nine tenths of a grid of points over the screen find one colour: nothing but the portal's
    /// handle on a bare stage, say.
    bool screenIsBare() {
        const rt::Canvas& screen = headless.paint();
        const rt::Bytes pixels = screen.readPixels();
        std::map<int, int> colours;
        int points = 0;
        for (int y = 0; y < screen.height(); y += screen.height() / 24) {
            for (int x = 0; x < screen.width(); x += screen.width() / 24) {
                const std::size_t at = (static_cast<std::size_t>(y) * screen.width() + x) * 4;
                ++colours[pixels[at] << 16 | pixels[at + 1] << 8 | pixels[at + 2]];
                ++points;
            }
        }
        int commonest = 0;
        for (const auto& [colour, count] : colours) commonest = std::max(commonest, count);
        return commonest * 10 >= points * 9;
    }

    support::TestPortal portal{tempFolder(), headless.http()};
    support::Player player{headless};
};

TEST_F(FirstGateTest, TheStartUpScreenStaysInViewUntilTheFirstGateCoversIt) {
    ASSERT_FALSE(screenIsBare());
    int frames = 0, bare = 0;
    headless.aroundTurn = [&](const auto& turn) {
        const int painted = headless.paintedFrames();
        turn();
        if (headless.paintedFrames() == painted) return;
        ++frames;
        if (screenIsBare() && bare++ == 0) screenshot("first-gate-bare");
    };
    click("btn_play");
    ASSERT_TRUE(advanceUntil(
        [&] { return player.view() && framework::VerimondFramework::gate_container()->children().empty(); }));
    headless.aroundTurn = nullptr;
    EXPECT_GT(frames, 10);
    EXPECT_EQ(bare, 0) << "of " << frames << " frames";
    EXPECT_TRUE(find("btn_preview"));
}

TEST_F(FirstGateTest, TheGameBootsOnATurnAfterThePressOfPlayThatStartsIt) {
    const rt::Point play = support::aimAt(get("btn_play"));
    pointerDown(play);
    std::optional<bool> bootedByThePress;
    headless.aroundTurn = [&](const auto& turn) {
        if (!bootedByThePress) bootedByThePress = framework::VerimondFramework::core() != nullptr;
        turn();
    };
    pointerUp(play);
    headless.aroundTurn = nullptr;
    EXPECT_EQ(bootedByThePress, false);
    EXPECT_NE(framework::VerimondFramework::core(), nullptr);
    ASSERT_TRUE(advanceUntil([&] { return find("btn_preview") != nullptr; }));
}

TEST_F(FirstGateTest, TheFirstGateIsPaintedBeforeItCloses) {
    const auto& gates = framework::VerimondFramework::gate_container;
    const rt::Rect screen = rt::stage().deviceArea();
    const std::size_t before = rt::rasterCounts().onDemandBytes;
    click("btn_play");
    ASSERT_TRUE(advanceUntil([&] { return gates() && !gates()->children().empty(); }));
    ASSERT_TRUE(advanceUntil([&] { return gates()->children().empty(); }));
    // The kept start-up screen is drawn as it is, and the pressed button's new look may be painted as it
    // shows; the gate and the menu may not.
    EXPECT_LT(1.0 * (rt::rasterCounts().onDemandBytes - before) / (screen.width * screen.height * 4), 0.15);
}

}  // namespace
