/*
 * Pins down the rules of a single level to the second: what hints and misses cost, when help comes
 * unasked, how close together clicks may be, what a pause holds back and how the score falls with
 * time. Tests move a simulated clock and read the game's own variables, the children of both
 * pictures and the sounds played. Many waits are placed just before and just after a moment that
 * matters, so changed timings in the game have to be followed here.
 */
#include "framework/framework.h"
#include "tests/game/game_test.h"

namespace {

using game::numberOf;
using testing::ElementsAre;
using testing::HasSubstr;

class LevelTest : public GameTest {
protected:
    /// Ends at the moment when the level's clock starts.
    void begin(Player::Mode mode = Player::Easy) {
        player.start();
        // Hard can then be begun without winning Medium first.
        game::setVariable("unlock_type_3", 1);
        player.beginMode(mode);
    }

    /// Up to the click on the last difference, whose fades take another second.
    void clickFiveDifferences() {
        for (int i = 0; i < 4; ++i) player.findDifference();
        // More than the half second in which a further click is ignored, so the fifth click is
        // sure to be judged.
        advance(600);
        player.click(player.differences().front());
    }

    static double timeShown() { return numberOf("current_level_times"); }
    static const auto& childrenOf(std::string_view picture) { return get<rt::Sprite>(picture).children(); }
    static rt::Point topChildOf(std::string_view picture) {
        // A new mark or pointer is the last child, and its origin on the stage can be compared
        // with the places of the differences.
        return childrenOf(picture).back()->localToGlobal({});
    }
};

// The clock and both times are in seconds. The number of differences is how many the pictures
// hold, not how many a win takes: Easy holds ten, and five finds end the level.
struct ModeRules {
    Player::Mode mode;
    std::size_t differences;
    double hintCost;
    int helpInterval;
};

class ModeTest : public LevelTest, public testing::WithParamInterface<ModeRules> {};

TEST_P(ModeTest, HintsCostTimeAndHelpComesByItselfOnceItIsUp) {
    begin(GetParam().mode);
    EXPECT_EQ(player.differences().size(), GetParam().differences);

    player.press("btn_hint");
    EXPECT_EQ(timeShown(), 120 - GetParam().hintCost);
    EXPECT_THAT(player.differences("p1"), testing::Contains(topChildOf("p1")));
    EXPECT_THAT(player.differences("p2"), testing::Contains(topChildOf("p2")));

    // The tick that empties the clock is the first of the wait for help.
    advanceUntil([] { return timeShown() == 0; }, 120'000);
    EXPECT_EQ(lookOf("btn_hint"), "disabled");
    player.press("btn_hint");
    // In Easy the wait is 20 ticks and the first has just passed, so help is due in 19 s. After
    // 18.5 s only the hint's own sound has been played, and after 19.5 s there are two.
    advance((GetParam().helpInterval - 1.5) * 1000);
    EXPECT_EQ(played("AssetSoundHelp"), 1);
    advance(1000);
    EXPECT_EQ(played("AssetSoundHelp"), 2);
    EXPECT_EQ(get("mover").x(), -get("mover").width());

    // A miss starts the wait afresh.
    advance(10'000);
    player.click(player.emptySpot());
    // In Easy, help would come about 10 s after this click if the miss did not count. Instead it
    // is still quiet after 19 s and has come by 20 s.
    advance((GetParam().helpInterval - 1) * 1000);
    EXPECT_EQ(played("AssetSoundHelp"), 2);
    advance(1000);
    EXPECT_EQ(played("AssetSoundHelp"), 3);
    EXPECT_EQ(timeShown(), 0);
}

INSTANTIATE_TEST_SUITE_P(Mode, ModeTest,
                         testing::Values(ModeRules{Player::Easy, 10, 20, 20},
                                         ModeRules{Player::Medium, 7, 40, 30},
                                         ModeRules{Player::Hard, 5, 50, 40}),
                         [](const auto& rules) { return std::to_string(rules.param.mode); });

TEST_F(LevelTest, AHitInEitherPictureIsMarkedInBothAndCountsAfterItsFades) {
    begin();
    const std::size_t unmarked = childrenOf("p1").size();
    const rt::Point twin = player.differences("p1").back();
    player.click(player.differences("p2").back());
    EXPECT_EQ(played("AssetSoundHit"), 1);
    EXPECT_EQ(topChildOf("p1"), twin);

    // The found difference is gone from the pictures by now, but the counter waits for the fades
    // and still shows 5.
    advance(700);
    EXPECT_EQ(player.differences().size(), 9);
    EXPECT_EQ(player.textOf("tf_diff"), "5");
    player.click(twin);
    EXPECT_EQ(played("AssetSoundFail"), 1) << "a difference is found only once";

    advance(1000);
    EXPECT_EQ(player.textOf("tf_diff"), "4");
    // The mark removes itself once its fades are over.
    EXPECT_EQ(childrenOf("p1").size(), unmarked);
}

TEST_F(LevelTest, MissesCostTimeButOnlyOneClickInHalfASecondIsJudged) {
    begin();
    const rt::Point nothing = player.emptySpot();
    player.click(nothing);
    EXPECT_EQ(timeShown(), 110);
    advance(499);
    player.click(nothing);
    EXPECT_EQ(timeShown(), 110);
    // That makes 501 ms since the judged click but only 2 ms since the ignored one, so a gap
    // restarted by the latter would swallow this click.
    advance(2);
    player.click(nothing);
    EXPECT_EQ(timeShown(), 100) << "an ignored click does not restart the gap";

    advance(600);
    player.press("mc_bar");
    player.click(nothing);
    // The clock lost one second by its own tick, as 1101 ms have passed since the start; neither
    // click took its ten.
    EXPECT_EQ(timeShown(), 99) << "a click beside the pictures is free, but restarts the gap";
    EXPECT_EQ(played("AssetSoundFail"), 2);
}

TEST_F(LevelTest, APauseStopsTheClockAndTheClicks) {
    begin();
    advance(2500);
    NotingEngine::raise(api::VerimondApiEvent::PAUSE_ON);
    advance(30'000);
    player.click(player.differences().front());
    advance(2000);
    // Two ticks fell into the 2.5 s before the pause, and none into the 32 s since.
    EXPECT_EQ(timeShown(), 118);
    EXPECT_EQ(player.differences().size(), 10);

    NotingEngine::raise(api::VerimondApiEvent::PAUSE_OFF);
    player.findDifference();
    EXPECT_EQ(timeShown(), 117);
}

TEST_F(LevelTest, APauseDuringTheLastFadeHoldsTheNextLevelBack) {
    begin();
    clickFiveDifferences();
    NotingEngine::raise(api::VerimondApiEvent::PAUSE_ON);
    advance(30'000);
    EXPECT_EQ(player.textOf("tf_level"), "1");

    NotingEngine::raise(api::VerimondApiEvent::PAUSE_OFF);
    // Behind the shut gate the next level is hidden until it is painted.
    advanceUntil([&] { return find("tf_level") && player.textOf("tf_level") == "2"; });
    // The pause and the gate have cost the second level nothing; its clock is still full.
    EXPECT_EQ(timeShown(), 120);
    advanceUntil([] { return timeShown() == 119; });
}

TEST_F(LevelTest, TheScoreDwindlesPastTheEndOfTheClockButNotBelowZero) {
    begin();
    advance(144'000);
    clickFiveDifferences();
    advanceUntil([] { return numberOf("current_level") == 2; });
    // A level is worth 300 points plus the seconds left, and the seconds go on below zero: after
    // 149 s that is 300 - 29 = 271.
    EXPECT_EQ(numberOf("level_score_1_1"), 300 + 120 - 149);

    advance(500'000);
    player.winLevel();
    EXPECT_EQ(numberOf("level_score_1_2"), 0);
    // Each level sends the sum so far. The second adds 0, so 271 is sent twice, without "final "
    // as the mode goes on.
    EXPECT_THAT(sent, ElementsAre("fernquill-board-1 271", "fernquill-board-1 271"));
}

TEST_F(LevelTest, MenuRightAfterTheLastHitEndsTheLevelWithItsFades) {
    begin();
    clickFiveDifferences();
    player.follow("btn_menu");
    advance(3000);
    EXPECT_TRUE(find("btn_preview"));
    EXPECT_EQ(played("AssetSoundWinLevel"), 0);
}

TEST_F(LevelTest, AWinBehindTheClosingGateCountsButStillLeadsToTheMenu) {
    begin();
    clickFiveDifferences();
    // Late enough for the fades of the last hit to end while the gate is closing, unlike in the
    // test before.
    advance(850);
    player.follow("btn_menu");
    advance(3000);
    EXPECT_TRUE(find("btn_preview"));
    EXPECT_EQ(numberOf("unlock_levels_1"), 1);
}

TEST_F(LevelTest, InABrowserAMarkFollowsThePointerInTheOtherPicture) {
    headless.playBrowser();
    begin();
    hover(player.differences("p2").front());
    advance(600);
    EXPECT_EQ(topChildOf("p1"), player.differences("p1").front());
    EXPECT_EQ(childrenOf("p1").back()->alpha(), 1);
    EXPECT_EQ(childrenOf("p2").back()->alpha(), 0);

    hover(get("btn_menu"));
    advanceFrames(2);
    EXPECT_EQ(childrenOf("p1").back()->alpha(), 0);
}

TEST_F(LevelTest, ALevelWithoutArtOrTimeIsReportedAndCanBeLeft) {
    player.start();
    game::setVariable("current_level", 10);
    game::setVariable("level_times_10", 0);
    framework::VerimondFramework::run("game");
    // Longer than Easy's 20 s wait for help, so help also falls due in a level that has no
    // pictures.
    advance(25'000);
    player.click({100, 100});
    // Taking the complaints here also empties the log for the check at the end of the test.
    EXPECT_THAT(complaints(), testing::Contains(HasSubstr("p1 or p2 is not exist in Assetlevel10")));
    // With a level time of 0 the bar must still come to rest fully out of sight instead of at a
    // quotient by zero.
    EXPECT_EQ(get("mover").x(), -get("mover").width());
    player.follow("btn_menu");
}

}  // namespace
