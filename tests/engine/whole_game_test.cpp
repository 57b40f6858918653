/*
 * Plays the real game on the real engine through a scripted player and checks that the two work
 * together from start-up to pause, challenge, medal and restart. Page parameters, portal replies
 * and settings have to be in place before player.start(), which runs as far as the main menu. The
 * parameterised suites vary these conditions and expect the same menu each time, because no
 * trouble with the portal or an advert may keep the player out of the game.
 */
#include "engine/engine_dictionary.h"
#include "engine/engine_switches.h"
#include "engine/modules/module_external_ads.h"
#include "game/model/services.h"
#include "runtime/data/settings.h"
#include "runtime/display/bitmap.h"
#include "tests/engine/engine_test.h"
#include "tests/player/player.h"
#include "tests/portal_support/test_portal.h"

namespace {

using namespace engine;
using namespace rt;
using namespace testing;
using support::Player;

/// The real game on the real engine.
class WholeGameTest : public support::EngineTest {
protected:
    // The panel's parts can be clicked only once it has slid open, hence the move to the top and
    // the first wait. The second wait lets the click take effect.
    void pressOnPanel(std::string_view part) {
        hover({320, 8});
        advance(800);
        click(part);
        advance(800);
    }
    // The help button alone would not do, since it can also be found while a dialog covers the
    // menu.
    static bool atMainMenu() { return !modal() && find("btn_help"); }

    // Works on the fixture's own environment, a base class member and therefore constructed before
    // it.
    Player player{headless};
};

enum class Portal { Up, Down, Stalled, Garbage };

class AnyPortalTest : public WholeGameTest, public WithParamInterface<std::tuple<Portal, bool>> {};

TEST_P(AnyPortalTest, StartUpReachesTheMainMenu) {
    const auto [state, inBrowser] = GetParam();
    if (inBrowser) {
        playBrowser();
        for (const char* item : {"level", "set", "avatar", "challenge"})
            headless.page().passedParameters.set(item, "1");
    }
    // The portal is set up in every case, and the loop then puts the chosen trouble over its
    // gateway and the XML documents. With Up none of the conditions holds and the portal answers
    // normally.
    const support::TestPortal portal{tempFolder(), headless.http()};
    for (const std::string& address : {settings().gateway, ASSETS + "/api/xml/"}) {
        if (state == Portal::Down) headless.http().fail(address);
        if (state == Portal::Stalled) headless.http().stall(address);
        // Neither valid XML nor valid UTF-8: 0x03 is not allowed in the one, and 0xff never occurs
        // in the other.
        if (state == Portal::Garbage) headless.http().reply(address, "\x03<\xff garbage");
    }
    player.start();
    EXPECT_TRUE(atMainMenu());
}

// Four portal states, each installed and in a browser, make eight cases.
INSTANTIATE_TEST_SUITE_P(, AnyPortalTest,
                         Combine(Values(Portal::Up, Portal::Down, Portal::Stalled, Portal::Garbage), Bool()));

class SharedItemTest : public WholeGameTest, public WithParamInterface<std::string> {};

TEST_P(SharedItemTest, StartUpReachesTheMainMenu) {
    playBrowser();
    headless.page().passedParameters.set(GetParam(), "1");
    const rt::Value item = EngineGlobal::packValue("shared");
    // The level comes inside a map, while the set and the avatar are the packed value itself. All
    // are answered in each case, although the page names just one.
    server.answer("getLevel", Map{{"level", item}});
    server.answer("getSet", item);
    server.answer("getAvatar", item);
    player.start();
    EXPECT_TRUE(atMainMenu());
    EXPECT_THAT(valuesOf("event_current_" + GetParam() + "_on_data"), ElementsAre("shared"));
}

INSTANTIATE_TEST_SUITE_P(, SharedItemTest, Values("level", "set", "avatar"));

class AdvertNetworkTest : public WholeGameTest, public WithParamInterface<std::string> {};

TEST_P(AdvertNetworkTest, StartUpReachesTheMainMenu) {
    playBrowser();
    // Only mindjolt is also switched on in the game's own settings; the other two networks run
    // with none. The mochiads entry is there in all three cases.
    useGameSettings(GetParam() == "mindjolt" ? "<api><mindjolt>1</mindjolt></api>" : "",
                    "<ads><mochiads>1</mochiads></ads>");
    EngineGlobal::ads = GetParam();
    player.start();
    EXPECT_TRUE(atMainMenu());
    EXPECT_EQ(EngineGlobal::module_external_ads().active(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(, AdvertNetworkTest, Values("mochiads", "intergi", "mindjolt"));

TEST_F(WholeGameTest, AChallengeEndsWithItsWinnerAloneInTheMiddle) {
    playBrowser();
    useGameSettings("<top_score>1</top_score>");
    support::TestPortal portal{tempFolder(), headless.http()};
    // Wren's score is 1, so Bramble's win in the game is enough to take the challenge.
    headless.page().passedParameters.set("challenge",
                                         portal.addChallenge("fernquill-board-1", "Wren", 1, "Bramble"));
    const std::string session = portal.signIn("Bramble");
    // The page supplies the session, so Bramble is signed in without a form. The function refers
    // to the local string, which has to outlive the calls made to it.
    headless.page().functions["Profile.getSessionID"] = [&](const List&) { return session; };
    player.start();
    EXPECT_TRUE(atMainMenu());

    ::game::setVariable("amount_levels", 1);
    player.beginMode(Player::Easy);
    player.winMode();
    player.press("btn_submit");
    waitFor("vs");
    advance(2000);
    screenshot("challenge_won");
    EXPECT_THAT(texts(get("p2")), ElementsAre("Bramble"));
    EXPECT_EQ(get("p2").boundsIn(stage()).center().x, 320);
    // Neither alpha goes below 0, so a sum of 0 means that the other card and the "vs" are both
    // invisible.
    EXPECT_EQ(get("p1").alpha() + get("vs").alpha(), 0);
}

TEST_F(WholeGameTest, ThePanelsSwitchesAreKeptAfterARestart) {
    // The steps in the lambda belong to the first run. What is checked after the second start can
    // only have come from what was saved.
    runThenRestart([this] {
        player.start();
        for (const char* part : {"btn_music", "btn_sound", "RUS"}) pressOnPanel(part);
        screenshot("top_panel_installed");
    });
    player.start();
    EXPECT_FALSE(EngineMusic::music() || EngineSound::sound());
    EXPECT_EQ(get<MovieClip>("btn_music").currentLabel(), "unchecked");
    EXPECT_EQ(get("top_panel.marker").x(), get("RUS").x());
    // The game's own button is in Russian too, so the restored language reaches the game and not
    // just the panel.
    EXPECT_THAT(texts(get("btn_help")), ElementsAre("Помощь"));
}

TEST_F(WholeGameTest, PauseStopsTheClockAndHidesThePictures) {
    player.start();
    player.beginMode(Player::Easy);
    const auto clock = find("mc_bar.mover");
    const auto differences = player.differences();
    pressOnPanel("btn_pause");
    advance(1000);
    const double stoppedAt = clock->x();
    const auto seen = pixelAt({30, 200});
    screenshot("pause_eng");
    EngineDictionary::setLanguage("RUS");
    screenshot("pause_rus");

    get("container").setBrightness(1);
    // The container has just been turned white under the pause. An unchanged pixel proves that the
    // pictures are hidden completely and not merely dimmed.
    advance(600'000);
    EXPECT_EQ(pixelAt({30, 200}), seen);
    EXPECT_EQ(clock->x(), stoppedAt);

    click("btn_play");
    advance(3000);
    // The white shows now, which confirms that the container had really changed and that the
    // earlier comparison meant something.
    EXPECT_EQ(pixelAt({30, 200}), 0xFFFFFF);
    EXPECT_NE(clock->x(), stoppedAt);
    EXPECT_EQ(player.differences(), differences);
}

TEST_F(WholeGameTest, WinningAHardLevelPopsUpItsMedalWithItsPicture) {
    const support::TestPortal portal{tempFolder(), headless.http()};
    player.start();
    ::game::setVariable("amount_levels", 1);
    player.beginMode(Player::Medium);
    player.winMode();
    player.follow("btn_menu");
    ::game::setVariable("amount_levels", 2);
    player.beginMode(Player::Hard);
    advance(3000);
    // Makes sure that the wait below finds the medal of this win and not something already on the
    // screen.
    ASSERT_FALSE(find("txt_points"));

    // The size is read once, before the first find, so the number of rounds does not depend on how
    // the list changes meanwhile.
    for (auto left = player.differences().size(); left > 0; --left) player.findDifference();
    waitFor("txt_points", 5000);
    advance(1000);
    EXPECT_THAT(texts(*get("txt_points").parent()), SizeIs(3));
    const auto pictures = support::visibleOfType<Bitmap>(get("image"));
    ASSERT_THAT(pictures, SizeIs(1));
    EXPECT_EQ(pictures[0]->bitmapData()->width(), 128);
    screenshot("medal_eng");
    EngineDictionary::setLanguage("RUS");
    screenshot("medal_rus");
}

}  // namespace
