/*
 * Plays the installed game against a local portal: a new player wins a mode, joins while
 * submitting the score, and is still known after a restart. The lambda given to runThenRestart is
 * the first session, and the code after it is the second. Both open a TestPortal on the same
 * temporary folder, which carries the account and the scores across.
 */
#include "engine/engine.h"
#include "engine/engine_global.h"
#include "engine/register.h"
#include "engine/structure/structure_profile.h"
#include "host/native/files.h"
#include "tests/player/player.h"
#include "tests/portal_support/test_portal.h"
#include "tests/support/headless_test.h"

using namespace testing;
using engine::EngineGlobal;
using support::Player;
using support::TestPortal;

/// The installed game with all of its layers, and the local portal behind it.
class PortalJourneyTest : public support::HeadlessTest {
protected:
    PortalJourneyTest() {
        engine::registerEngine();
        headless.packagedFiles["xml/default.xml"] = rt::asText(host::readFile(PACKAGED_SETTINGS).value());
    }

    void choose(std::string_view path) {
        waitFor(path);
        advance(1000);
        click(path);
    }

    Player player{headless};
};

TEST_F(PortalJourneyTest, ANewPlayerJoinsToSubmitAndIsRememberedAfterARestart) {
    runThenRestart([&] {
        TestPortal portal(tempFolder(), headless.http());
        portal.addScore("Sorrel", "fernquill-board-1", 1);
        bool alerted = false;
        // Looked for on every frame, since an alert may be gone again before the check at the end.
        const auto watch = rt::onFrame([&] { alerted = alerted || find("btn_ok"); });

        player.start();
        player.beginMode(Player::Easy);
        player.winMode();
        // Kept now, to be compared with the row on the board much later.
        const std::string score = player.textOf("tf_score");
        EXPECT_THAT(portal.query("SELECT * FROM medals"), IsEmpty());

        player.press("btn_submit");
        waitFor("txt_score_value");
        choose("btn_submit");
        choose("btn_join");
        // The game has to wait 12 seconds before the player joins, through the link that it opened
        // last.
        advance(12'000);
        screenshot("journey_waiting");
        ASSERT_TRUE(portal.join(headless.shell().links.back().url, "Clover"));

        waitFor("txt_score_value");
        advance(1500);
        screenshot("journey_submit");
        EXPECT_EQ(get<rt::TextField>("pofile.txt_name").text(), "Clover");
        click("btn_submit");
        waitFor("btn_twitter");
        advance(1500);
        screenshot("journey_board");
        // Sorrel's single point is there to be beaten, so the new score must stand first.
        EXPECT_THAT(texts(*get("btn_twitter").parent()), IsSupersetOf<std::string>({"# 1", "Clover", score}));
        EXPECT_THAT(portal.query("SELECT medal FROM medals"),
                    ElementsAre(rt::Map{{"medal", "fernquill-medal-c_1"}}));

        click("btn_close");
        EXPECT_FALSE(EngineGlobal::engine().modal());
        advance(1000);
        player.follow("btn_menu");
        EXPECT_FALSE(alerted);
    });

    TestPortal portal(tempFolder(), headless.http());
    player.start();
    // Nothing signs in during this session, so the login can only come from what the first one
    // left.
    EXPECT_TRUE(EngineGlobal::login);
    EXPECT_EQ(EngineGlobal::user_profile().nickname(), "Clover");

    // From now on every level's total goes to the board by itself.
    player.beginMode(Player::Medium);
    player.winLevel();
    EXPECT_THAT(portal.query("SELECT * FROM scores WHERE board = 'fernquill-board-2'"), SizeIs(1));
}
