/*
 * Moves a simulated pointer over the top panel and checks when it opens and closes, which parts it
 * shows and what its buttons do. INI_TOP_PANEL chooses the parts, and the pointer's height decides
 * whether the panel slides open, so tests move the pointer near the top before they click. The
 * panel slides over time, which is why moves are followed by an advance of the clock. It follows
 * other rules in a browser than when installed, so playBrowser() comes before boot().
 */
#include "api/actions.h"
#include "engine/engine_dictionary.h"
#include "runtime/display/movie_clip.h"
#include "tests/engine/engine_test.h"

namespace {

using namespace engine;
using namespace rt;
using namespace testing;
using Actions = api::VerimondApiActions;

class TopPanelTest : public support::EngineTest {
protected:
    void bootWithEveryPart() {
        boot();
        action({Actions::INI_TOP_PANEL, true, true, true, true, true, true});
    }
    /// Moves the pointer to that height, away from the handle, and lets the panel settle.
    bool openAfterMoveTo(double y) {
        hover({200, y});
        advance(1000);
        return open();
    }
    // Judged by where the panel is drawn: closed, the lower edge of bg_2 is at 0. A panel still
    // sliding counts as open, so let it settle first.
    static bool open() { return get("bg_2").boundsIn(stage()).bottom() > 1; }
    /// Runs the pointer down the middle of the handle, from one height to another, and lets the panel settle.
    bool openAfterCrossingTheHandle(double from, double to) {
        // Goes upwards one unit at a time, so `from` must not be less than `to`. Equal values make
        // a single move, as in the call with 9 and 9.
        for (double y = from; y >= to; --y) {
            hover({320, y});
            advance(50);
        }
        advance(1000);
        return open();
    }
};

TEST_F(TopPanelTest, InABrowserItFollowsThePointer) {
    playBrowser();
    bootWithEveryPart();
    std::vector<bool> states;
    // 19 opens the panel, 39 still holds it and 41 closes it. After that 11 no longer opens it
    // although 19 did before, and it takes 9: the zone shrinks from 20 to 10 once the panel has
    // been closed.
    for (const double y : {21, 19, 39, 41, 11, 9, 100}) states.push_back(openAfterMoveTo(y));
    EXPECT_THAT(states, ElementsAre(false, true, true, false, false, true, false));
}

TEST_F(TopPanelTest, TheHandleBelowTheZoneNeitherOpensNorHoldsIt) {
    playBrowser();
    bootWithEveryPart();
    EXPECT_TRUE(openAfterMoveTo(5));

    // A resting hand still stirs the pointer a little. Below the open zone, the panel closes all the same.
    for (int stir = 0; stir < 40; ++stir) {
        // The x flips between 320 and 321 every 50, for 2000 in all. A delay that began anew with
        // each move would never run out here.
        hover({320.0 + stir % 2, 45});
        advance(50);
    }
    EXPECT_FALSE(open());
    EXPECT_EQ(get("bg_2").boundsIn(stage()).bottom(), 0);

    EXPECT_FALSE(openAfterCrossingTheHandle(30, 10)) << "once closed, the zone ends at 10";
    EXPECT_TRUE(openAfterCrossingTheHandle(9, 9));
}

TEST_F(TopPanelTest, WhenInstalledItClosesOnlyByItself) {
    boot();
    EXPECT_TRUE(openAfterMoveTo(19));
    // In a browser 41 is already enough to close it; installed, 70 is not.
    EXPECT_TRUE(openAfterMoveTo(70));
    hover({200, 300});
    // Still open 900 after the move and closed by 1900, so it is a delay and not the move itself
    // that closes it.
    advance(900);
    EXPECT_TRUE(open());
    advance(1000);
    EXPECT_FALSE(open());
}

TEST_F(TopPanelTest, ClosedItShowsAHandleButTakesNoClicksAndPaintsNothing) {
    bootWithEveryPart();
    openAfterMoveTo(5);
    advance(5000);
    // The box is centred on 320 and reaches 24 below the top edge, so only a small handle may stay
    // in view.
    EXPECT_TRUE((Rect{285, -4, 70, 28}).contains(get("handle").boundsIn(stage())));
    // Probes the whole width at three heights, the handle included. Without a target, a click
    // there is left to the game below.
    for (double x = 0; x < 640; x += 4) {
        for (const double y : {1, 8, 20}) EXPECT_EQ(get("top_panel").pointerTarget({x, y}), nullptr);
    }

    // Something newly added lands on top of the stage, and the panel has to put itself back above
    // it within the next frames.
    stage().addChild(std::make_shared<Sprite>());
    advanceFrames();
    EXPECT_EQ(stage().children().back()->name(), "top_panel");
    const auto revision = displayRevision();
    advance(5000);
    // An animation left running behind the closed panel would raise the revision and cause
    // repainting for nothing.
    EXPECT_EQ(displayRevision(), revision);
}

TEST_F(TopPanelTest, ThePartsThatAreOnLineUpFromTheRight) {
    playBrowser();
    boot({.multilanguage = false});
    EXPECT_FALSE(find("handle") || find("btn_sound"));

    action({Actions::INI_TOP_PANEL, false, true, false, true, true});
    EXPECT_FALSE(find("btn_music") || find("profile") || find("btn_fullscreen") || find("ENG"));
    // The margin and the gap are both 2: 640 - 2 is 638 here, and 800 - 2 is 798 after the resize
    // below.
    EXPECT_EQ(get("btn_pause").boundsInParent().right(), 638);
    EXPECT_EQ(get("btn_sound").boundsInParent().right(), get("btn_pause").x() - 2);

    // NoScale makes the stage take on the window's size instead of scaling its contents, so the
    // parts must be placed anew.
    stage().setScaleMode(Stage::ScaleMode::NoScale);
    headless.resize({800, 600});
    EXPECT_EQ(get("btn_pause").boundsInParent().right(), 798);
    EXPECT_EQ(get("handle").x(), 400);
}

TEST_F(TopPanelTest, TheTogglesSetTheirSwitchesAndFollowThem) {
    bootWithEveryPart();
    openAfterMoveTo(5);
    click("btn_sound");
    // One switch is changed by a click and the other by an action, and both have to raise their
    // event.
    action({Actions::SET_MUSIC, false});
    EXPECT_THAT(valuesOf("event_sound_on_change"), ElementsAre(false));
    EXPECT_THAT(valuesOf("event_music_on_change"), ElementsAre(false));
    EXPECT_EQ(get<MovieClip>("btn_music").currentLabel(), "unchecked");

    click("btn_fullscreen");
    advanceFrames();
    EXPECT_EQ(stage().displayState(), Stage::DisplayState::FullScreen);
    // Full screen is left without the button here, so the toggle has to follow the stage and not
    // just its own clicks.
    stage().setDisplayState(Stage::DisplayState::Normal);
    advanceFrames();
    EXPECT_EQ(get<MovieClip>("btn_fullscreen").currentLabel(), "unchecked");
}

TEST_F(TopPanelTest, TheProfileStripFollowsSignInAndSignOut) {
    playBrowser();
    bootWithEveryPart();
    openAfterMoveTo(5);
    screenshot("top_panel_eng");
    click("btn_friends");
    EXPECT_EQ(lastLink(), "");
    click("btn_login");
    EXPECT_TRUE(modal());
    EXPECT_FALSE(find("profile"));
    waitFor("btn_close");
    click("btn_close");

    signIn("Bramble");
    openAfterMoveTo(5);
    screenshot("top_panel_signed_in");
    click("btn_friends");
    EXPECT_THAT(lastLink(), HasSubstr("/Bramble/profile-friends/"));

    server.answer("userLogout", nullptr);
    click("btn_logout");
    waitFor("btn_login");
    EXPECT_FALSE(EngineGlobal::login);
    click("RUS");
    advance(300);
    EXPECT_EQ(get<TextField>("txt_info").text(), EngineDictionary::getTranslationById(192));
    screenshot("top_panel_rus");
}

TEST_F(TopPanelTest, SigningOutWorksOfflineButNotWhenRefused) {
    playBrowser();
    bootWithEveryPart();
    // Gives true if the player is still signed in afterwards, that is, if signing out did not
    // work.
    const auto signedInAfterSigningOut = [this] {
        signIn("Bramble");
        openAfterMoveTo(5);
        click("btn_logout");
        advance(1000);
        return EngineGlobal::login;
    };
    // An unreachable portal cannot keep the player signed in, whereas one that answers without
    // agreeing can.
    headless.http().fail(support::ScriptedPortal::ADDRESS);
    EXPECT_FALSE(signedInAfterSigningOut());
    server.serve();
    EXPECT_TRUE(signedInAfterSigningOut());
    EXPECT_EQ(get("btn_logout").alpha(), 0.5);
}

TEST_F(TopPanelTest, PausingManyTimesLeavesNothingBehind) {
    boot();
    // A round ends where it began, and the 5000 lets the dialog and the panel finish closing, so
    // the counts are taken at rest.
    const auto pauseOnce = [this] {
        openAfterMoveTo(5);
        click("btn_pause");
        advance(1000);
        click("btn_games");
        EXPECT_THAT(lastLink(), HasSubstr("/portal-pause/"));
        click("btn_play");
        advance(5000);
        EXPECT_THAT(takeMessages(), ElementsAre("event_pause_on", "event_pause_off"));
        return std::array{DisplayObject::liveCount(), bus().listenerCount(), stage().listenerCount(),
                          scheduledCount()};
    };
    // The first round sets the measure, not the state before it, so things made once on first use
    // and then kept are not mistaken for leftovers.
    const auto first = pauseOnce();
    for (int round = 0; round < 20; ++round) ASSERT_EQ(pauseOnce(), first);
}

}  // namespace
