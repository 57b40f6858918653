/*
 * Plays whole visits to the game by pressing its buttons: modes are won, replayed and unlocked,
 * the gallery is turned, links are opened and each screen is shown in four languages. Game
 * variables shorten a mode or unlock pictures, so that a test needn't win everything first.
 * Several tests paint on every turn and measure the bytes painted on demand, which shows whether a
 * screen or picture was prepared before it came into view. What reached the portal is read from
 * the fixture's notes.
 */
#include "framework/core/depositary/depositary.h"
#include "framework/core/model/control_model.h"
#include "framework/framework.h"
#include "game/model/level/difference_clips.h"
#include "runtime/render/compositor.h"
#include "tests/game/game_test.h"

namespace {

using game::numberOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Optional;
using testing::StartsWith;

class JourneyTest : public GameTest {
protected:
    void turnGallery(std::string_view arrow) {
        player.press(arrow);
        advance(1700);
    }

    bool galleryIsGrey() {
        // Fifteen points from x = 200 to 424, all on one row across the picture.
        for (double x = 200; x < 440; x += 16) {
            const std::uint32_t pixel = pixelAt({x, 140});
            // The lowest byte is repeated in all three channels: 0x404040 is equal to its copy and
            // grey, 0x404140 is not.
            if (pixel != (pixel & 0xff) * 0x010101) return false;
        }
        return true;
    }
};

TEST_F(JourneyTest, MediumOpensHardAndARestartForgetsNothing) {
    runThenRestart([&] {
        player.start();
        player.follow("btn_play");
        // Hard is still locked here: the press must leave it disabled and Easy chosen.
        player.press("btn_type_3");
        EXPECT_EQ(lookOf("btn_type_3"), "disabled");
        EXPECT_EQ(lookOf("btn_type_1"), "selected_up");
        EXPECT_TRUE(find("tf_unlock_help"));
        player.follow("btn_menu");

        player.beginMode(Player::Medium);
        player.winMode();
        EXPECT_THAT(texts(), Contains("Medium"));
        // Winning Medium brings a single medal, the one for the mode; the medals of the levels are
        // left to Hard.
        EXPECT_THAT(sent, Contains(StartsWith("fernquill-medal")).Times(1));
        EXPECT_THAT(sent, Contains("fernquill-medal-c_2"));

        // Medium's medal must go, or the count of ten below would come to eleven.
        sent.clear();
        player.follow("btn_menu");
        player.beginMode(Player::Hard);
        player.winMode();
        player.press("btn_submit");
        EXPECT_THAT(sent, Contains(StartsWith("fernquill-medal")).Times(10));
        EXPECT_THAT(sent,
                    testing::IsSupersetOf({"fernquill-medal-1", "fernquill-medal-9", "fernquill-medal-c_3"}));
        EXPECT_EQ(sent.back(), "final fernquill-board-3 " + player.textOf("tf_score"));
        EXPECT_THAT(complaints(), testing::IsEmpty());
    });

    // From here on the game has been restarted, so open pictures and modes can only come from what
    // was saved.
    player.start();
    player.follow("btn_preview");
    advance(1000);
    for (int level = 1; level <= 9; ++level) {
        EXPECT_TRUE(find("d1") && !find("lock")) << level;
        turnGallery("btn_next");
    }
    player.follow("btn_menu");
    player.follow("btn_play");
    EXPECT_THAT(lookOf("btn_type_3"), StartsWith("selected_"));
    EXPECT_FALSE(find("tf_unlock_help"));
    player.follow("btn_play");
    // Five differences are what Hard shows; Easy would show ten and Medium seven.
    EXPECT_EQ(player.differences().size(), 5) << "the mode that is shown as chosen is the one played";
}

TEST_F(JourneyTest, AReplayIsScoredAfresh) {
    player.start();
    game::setVariable("amount_levels", 2);
    player.beginMode(Player::Easy);
    player.winMode();
    const double first = numberOf("level_score_1_1") + numberOf("level_score_1_2");
    EXPECT_EQ(std::stod(player.textOf("tf_score")), first);

    player.follow("btn_replay");
    EXPECT_EQ(player.textOf("tf_level"), "1");
    // The score of the second level must be cleared by the replay itself, before that level is
    // reached, or a player who stops early would keep the old one.
    EXPECT_EQ(numberOf("level_score_1_2"), 0);
    player.press("btn_hint");
    player.winLevel();
    EXPECT_EQ(player.textOf("tf_level"), "2");
    player.winLevel();
    // A hint in Easy takes 20 seconds off the clock and so 20 points off the score; all else is
    // played as in the first round.
    EXPECT_EQ(std::stod(player.textOf("tf_score")), first - 20);
    EXPECT_FALSE(find("mc_adverts"));
}

TEST_F(JourneyTest, ABrowserWithoutAPartnerEndsOnTheResultWithAdverts) {
    headless.playBrowser();
    player.start();
    game::setVariable("amount_levels", 1);
    player.beginMode(Player::Medium);
    player.winMode();
    EXPECT_TRUE(find("mc_adverts"));
    EXPECT_EQ(get<rt::MovieClip>("mc_trophy").currentFrame(), 2);
    screenshot("result_with_ads");
}

TEST_F(JourneyTest, TheGalleryLocksWhatWasNotWonAndStopsAtItsEnds) {
    player.start();
    game::setVariable("amount_levels", 2);
    // Of the two pictures only the first is open, so one turn leads both to a locked picture and
    // to the end of the gallery.
    game::setVariable("unlock_levels_1", 1);
    player.follow("btn_preview");
    EXPECT_EQ(lookOf("btn_next"), "disabled") << "the first picture is still sliding in";
    advance(1000);
    EXPECT_EQ(lookOf("btn_prev"), "disabled");
    EXPECT_FALSE(find("lock") || galleryIsGrey());

    turnGallery("btn_next");
    EXPECT_TRUE(find("lock") && galleryIsGrey());
    EXPECT_EQ(lookOf("btn_next"), "disabled");
    EXPECT_EQ(get("btn_next").alpha(), 1);
    screenshot("gallery_locked");

    turnGallery("btn_prev");
    EXPECT_FALSE(find("lock"));
    // The gallery is left while the next picture is still coming in; nothing of it may stay behind
    // on the menu.
    player.press("btn_next");
    player.follow("btn_menu");
    advance(2000);
    EXPECT_FALSE(find("d1"));
}

TEST_F(JourneyTest, TheGalleryTurnsToPicturesThatWerePaintedAhead) {
    headless.paintEveryTurn = true;
    player.start();
    // Only the second picture is open, so the first and the third are the grey ones.
    game::setVariable("unlock_levels_2", 1);
    player.follow("btn_preview");
    advance(3000);
    // Grey, in colour, grey again, and back: each side is dealt and painted while the picture before it
    // shows.
    const rt::Rect screen = rt::stage().deviceArea();
    for (const auto* arrow : {"btn_next", "btn_next", "btn_prev", "btn_prev", "btn_next"}) {
        const std::size_t before = rt::rasterCounts().onDemandBytes;
        turnGallery(arrow);
        // Only an arrow's new look, a few hundredths of the screen, may be painted as it shows.
        EXPECT_LT(rt::rasterCounts().onDemandBytes - before, screen.width * screen.height * 4 / 20) << arrow;
        advance(2000);
    }
}

TEST_F(JourneyTest, TheGalleryReadsItsPicturesOnTurnsAfterTheOneThatBuildsIt) {
    player.start();
    game::setVariable("unlock_levels_1", 1);
    const auto unread = [](int level) {
        // A look reads a step at most, and only once the gallery has been built.
        return !framework::VerimondFramework::depositary()->readAhead(game::numbered("AssetPicture", level));
    };
    // Looking moves the reading on by a step, so the look must happen just once; the optional
    // keeps its answer and bars a second look.
    std::optional<bool> unreadOnceBuilt;
    headless.aroundTurn = [&](const auto& turn) {
        turn();
        // Looked at after the turn has run, so the answer belongs to the end of the same turn in
        // which the gallery got its button.
        const auto& view = framework::VerimondFrameworkScreenControlModel::instance().current_view();
        if (!unreadOnceBuilt && view && view->getChildByName("btn_next")) unreadOnceBuilt = unread(1);
    };
    player.follow("btn_preview");
    // The hook refers to locals of this test and would keep looking, so it goes before the clock
    // is moved on.
    headless.aroundTurn = nullptr;
    // This also fails if the gallery was never seen, as the optional is then empty.
    EXPECT_THAT(unreadOnceBuilt, Optional(true));
    advance(1000);
    EXPECT_FALSE(find("lock") || galleryIsGrey());

    advance(3000);
    EXPECT_FALSE(unread(2)) << "the next picture is read while the first shows";
    turnGallery("btn_next");
    EXPECT_TRUE(find("lock") && galleryIsGrey());
}

TEST_F(JourneyTest, TheGalleryDealsAPictureAnewEachTimeItComesIn) {
    const auto variants = [&] {
        std::vector<int> frames;
        for (int number = 1; number <= game::DIFFERENCE_CLIPS; ++number)
            frames.push_back(get<rt::MovieClip>(game::numbered("d", number)).currentFrame());
        return frames;
    };
    player.start();
    player.follow("btn_preview");
    advance(1000);
    // Ten clips of two variants or more: the same deal five times running would be a fault, not luck.
    int dealtAgain = 0;
    for (int round = 0; round < 5; ++round) {
        const auto before = variants();
        turnGallery("btn_next");
        turnGallery("btn_prev");
        // Each round turns away and back, so the same ten clips are compared before and after they
        // left the screen.
        dealtAgain += variants() != before;
    }
    // One round in five may deal the same frames by chance.
    EXPECT_GE(dealtAgain, 4);
}

TEST_F(JourneyTest, EachGateOpensOnAScreenPaintedBehindIt) {
    headless.paintEveryTurn = true;
    player.start();
    const rt::Rect screen = rt::stage().deviceArea();
    // The way leads from the main menu to the choice of mode, a level, the menu, the gallery and
    // back to the menu.
    for (const auto* button : {"btn_play", "btn_play", "btn_menu", "btn_preview", "btn_menu"}) {
        // Time for the next screen to be painted ahead; the count is taken afterwards, so that
        // only painting after the press is measured.
        advance(3000);
        const std::size_t before = rt::rasterCounts().onDemandBytes;
        player.follow(button);
        advance(1000);
        // The pressed button's new look, a tenth of the screen at most, may be painted as it shows; a screen
        // may not.
        EXPECT_LT(1.0 * (rt::rasterCounts().onDemandBytes - before) / (screen.width * screen.height * 4),
                  0.15)
            << button;
    }
}

TEST_F(JourneyTest, TheMainMenuPlaysMusicOpensLinksAndPaintsNothingWhileIdle) {
    player.start();
    for (const auto* button : {"btn_more_games", "btn_portal", "btn_facebook", "btn_twitter"})
        player.press(button);
    EXPECT_THAT(sent,
                ElementsAre("link portal-more_games", "link portal-logo", "link facebook", "link twitter"));

    // Paints what the presses have left over, so that the count starts from a menu at rest.
    headless.paint();
    const int painted = headless.paintedFrames();
    advance(5000);
    headless.paint();
    EXPECT_EQ(headless.paintedFrames(), painted);
    EXPECT_THAT(headless.audio().audibleNames(), ElementsAre("AssetSoundGame"));
}

class LanguageTest : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    void inspect(const std::string& screen) {
        advance(1500);
        for (const std::string& text : texts()) {
            // A word without a translation shows its id, and ids are in lower case.
            EXPECT_FALSE(text[0] >= 'a' && text[0] <= 'z') << text;
        }
        screenshot(screen + "_" + GetParam());
    }
};

TEST_P(LanguageTest, EveryScreenIsTranslated) {
    // The language has to be set before the game starts.
    headless.editFacts().language = GetParam();
    player.start();
    // With a single level, one win is enough to reach the result screen.
    game::setVariable("amount_levels", 1);
    inspect("main_menu");
    player.follow("btn_help");
    inspect("help");
    player.follow("btn_play");
    inspect("select");
    player.follow("btn_play");
    inspect("level");
    player.winMode();
    inspect("result");
    player.follow("btn_menu");
    player.follow("btn_preview");
    inspect("gallery");
}

INSTANTIATE_TEST_SUITE_P(Language, LanguageTest, testing::Values("en", "es", "uk", "ru"),
                         [](const auto& language) { return language.param; });

}  // namespace
