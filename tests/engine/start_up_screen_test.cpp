/*
 * Drives the start-up screen with a simulated clock, page and portal, from the progress bar to the
 * moment the game may begin. Tests script the loading progress, the page's parameters or an
 * advert, call start(), advance the clock and look up display objects by name. started() is the
 * common measure of the end, true once API_INITIALISED has been recorded, and pressPlay() checks
 * that the click is what brings it about. Two tests also wrap the turns of the main loop to
 * measure how much is rasterised on demand.
 */
#include <optional>

#include "engine/engine_dictionary.h"
#include "engine/modules/module_mini_language_selector.h"
#include "engine/modules/outside/advert_packages.h"
#include "runtime/data/class_registry.h"
#include "runtime/render/compositor.h"
#include "tests/engine/engine_test.h"

namespace {

using namespace engine;
using namespace rt;
using namespace testing;

class StartUpScreenTest : public support::EngineTest {
protected:
    bool started() const { return !valuesOf(api::VerimondApiEvent::API_INITIALISED).empty(); }
    bool awaitStart() {
        return advanceUntil([this] { return started(); });
    }
    // The 1500 of idling before the click must not start the game, and the check right after the
    // click must find it started. A test can therefore call this only while the start is still to
    // come.
    void pressPlay() {
        waitFor("btn_play");
        advance(1500);
        EXPECT_FALSE(started());
        click("btn_play");
        EXPECT_TRUE(started());
        EXPECT_FALSE(modal());
    }
    // Leaves the language at RUS, which later checks of texts and links in the same test have to
    // allow for.
    void lookInBothLanguages(const std::string& name) {
        screenshot(name + "_eng");
        EngineDictionary::setLanguage("RUS");
        advance(300);
        screenshot(name + "_rus");
    }

    /// An advert that lasts until the test calls `endAdvert`.
    void scriptAdvert() {
        // Shows nothing and hands the engine's callback to the test instead. It goes through a
        // pointer because a local struct cannot reach the fixture's members by itself.
        struct Package : IntergiPackage {
            std::function<void(bool)>* done = nullptr;
            void show(Options options) override { *done = options.done; }
        };
        const auto package = std::make_shared<Package>();
        package->done = &endAdvert;
        headless.modules().packages["IntergiPackage"] = package;
    }
    void nameChallenge(const std::vector<std::string>& nicknames) {
        playBrowser();
        headless.page().passedParameters.set("challenge", "7");
        List players;
        for (const auto& name : nicknames) players.push_back(Map{{"user_profile", Map{{"nickname", name}}}});
        server.answer("getChallenge",
                      Map{{"challenge_id", "7"}, {"id", "b"}, {"challenge_players", players}});
    }

    // Empty until the advert is shown, and calling an empty std::function throws, so tests advance
    // the clock before using it.
    std::function<void(bool)> endAdvert;
};

TEST_F(StartUpScreenTest, TheBarWaitsForTheApplicationAndPlayForEverySource) {
    // 405 of 1000 is 40.5 percent, and the expected "40%" shows that the half is not rounded up to
    // 41.
    headless.progress = {.loaded = 405, .total = 1000};
    // Replies take 12,000, so the portal is still outstanding after the two advances of 4000, when
    // the play button must be absent although the application has loaded.
    server.serve(12'000);
    start();
    advance(4000);
    EXPECT_THAT(texts(get("Procents")), ElementsAre("40%"));

    headless.progress = {};
    advance(4000);
    EXPECT_THAT(texts(get("Procents")), ElementsAre("Initializing..."));
    EXPECT_FALSE(find("btn_play"));
    lookInBothLanguages("start_up_waiting");
    pressPlay();
    EXPECT_FALSE(find("backdrop"));
}

TEST_F(StartUpScreenTest, TheScreenIsPaintedBeforeItShows) {
    headless.paintEveryTurn = true;
    std::optional<std::size_t> paintedAsItShowed;
    // Notes the bytes rasterised in the one turn in which "Procents" first appears. Once the
    // optional holds a value, later turns leave it alone.
    headless.aroundTurn = [&](const auto& turn) {
        const std::size_t before = rasterCounts().onDemandBytes;
        turn();
        if (!paintedAsItShowed && find("Procents")) paintedAsItShowed = rasterCounts().onDemandBytes - before;
    };
    start();
    ASSERT_TRUE(advanceUntil([&] { return paintedAsItShowed.has_value(); }));
    // The wrapper refers to local variables, so it has to go before they do.
    headless.aroundTurn = nullptr;
    const Rect screen = stage().deviceArea();
    // The divisor is one full-screen raster at four bytes a pixel. An area of 640 by 480 gives
    // 1,228,800 bytes, of which 15 percent is 184,320.
    EXPECT_LT(1.0 * *paintedAsItShowed / (screen.width * screen.height * 4), 0.15);
}

TEST_F(StartUpScreenTest, APartnersLogoJoinsThePortalsAndBothAreLinks) {
    start({.site = "pemberlin", .partner = "thistledown"});
    waitFor("btn_play");
    advance(1500);
    lookInBothLanguages("start_up_partner");
    // The logos are picked by their order among the children around the word "And": the partner's
    // first, then the portal's.
    const auto& logos = get("And").parent()->children();
    click(*logos[0]);
    EXPECT_THAT(lastLink(), AllOf(StartsWith("https://www.thistledown.example?"), EndsWith("=preloader")));
    click(*logos[1]);
    // The language is still Russian from the screenshots, hence the "ru." host.
    EXPECT_THAT(lastLink(), StartsWith("https://ru.pemberlin.example?"));
}

TEST_F(StartUpScreenTest, WithoutAPreloaderSkinItStartsByItself) {
    playBrowser();
    // The document is valid but has no skins, so there is no play button to wait for.
    headless.http().reply(ASSETS + "/api/xml/skins.xml", "<skins/>");
    start();
    EXPECT_TRUE(awaitStart());
}

TEST_F(StartUpScreenTest, ADebugStartDoesNotWaitForTheBar) {
    headless.progress = {.loaded = 1, .total = 2};
    start({.playButton = false, .debug = true});
    // Skipping the bar does not mean skipping the download: half loaded, even a debug start is
    // held back, and it follows within 50 of the progress being complete.
    advance(500);
    EXPECT_FALSE(started());
    headless.progress = {};
    advance(50);
    EXPECT_TRUE(started());
}

TEST_F(StartUpScreenTest, AnAdvertReplacesTheScreenAndTheGameFollowsIt) {
    playBrowser();
    scriptAdvert();
    start({.ads = "intergi"});
    advance(20'000);
    EXPECT_FALSE(started() || find("Logo"));
    endAdvert(true);
    EXPECT_TRUE(awaitStart());
}

TEST_F(StartUpScreenTest, ASharedLevelsPlayButtonCanBeReachedAfterAnAdvert) {
    playBrowser();
    scriptAdvert();
    headless.page().passedParameters.set("level", "3");
    server.answer("getLevel", Map{{"level", EngineGlobal::packValue("a level")}});
    // The play button is switched off here, yet a shared level brings it back. pressPlay() would
    // fail if the game started by itself after the advert.
    start({.playButton = false, .ads = "intergi"});
    advance(2000);
    endAdvert(true);
    pressPlay();
}

TEST_F(StartUpScreenTest, AChallengeShowsItsPlayersAndNeedsPlay) {
    nameChallenge({"Bramble", "Wren-of-the-old-oaks"});
    start({.playButton = false});
    waitFor("vs");
    advance(1500);
    EXPECT_THAT(texts(), IsSupersetOf({"Challenge", "Bramble", "Wren-of-the-old-oaks"}));
    lookInBothLanguages("challenge");
    pressPlay();
}

TEST_F(StartUpScreenTest, AChallengeWithOnePlayerLeavesTheOtherCardEmpty) {
    nameChallenge({"Bramble"});
    start();
    waitFor("vs");
    EXPECT_THAT(texts(get("p1")), ElementsAre("Bramble"));
    EXPECT_THAT(texts(get("p2")), IsEmpty());
    pressPlay();
}

TEST_F(StartUpScreenTest, TheBackdropCoversAWindowOfAnyShape) {
    start();
    waitFor("btn_play");
    advance(1500);
    // About 2.9 times as wide as high, then less than half as wide as high, so the spare room lies
    // at the sides once and above or below the other time.
    for (const Viewport window : {Viewport{1400, 480}, Viewport{420, 900}}) {
        headless.resize(window);
        const Rect area{0, 0, stage().stageWidth(), stage().stageHeight()};
        // The inner bg is fitted into the window against its lower left corner, while the picture
        // as a whole has to reach every edge.
        const Rect fitted = get("backdrop.picture.bg").boundsIn(stage());
        EXPECT_EQ((Point{fitted.x, fitted.bottom()}), (Point{0, area.height}));
        EXPECT_TRUE(area.contains(fitted));
        EXPECT_TRUE(get("backdrop.picture").boundsIn(stage()).contains(area));
        screenshot("backdrop_" + std::to_string(window.width));
    }
}

TEST_F(StartUpScreenTest, TheBackdropFadesInOnlyOncePaintedAheadHoweverLongThatTakes) {
    headless.paintEveryTurn = true;
    // A slow machine, on which the moving bar leaves a step of painting ahead to each frame.
    headless.workStep = 8;
    start();
    // The wrapper below looks the backdrop up with get() after each turn, so it must exist before
    // the wrapper is installed.
    ASSERT_TRUE(waitFor("backdrop.picture"));

    // The progress bar's looks are painted on the spot as it moves, a few small rasters a turn.
    std::size_t mostInATurn = 0;
    headless.aroundTurn = [&](const auto& turn) {
        const std::size_t before = rasterCounts().onDemandBytes;
        turn();
        // Painting ahead is free to take place while the backdrop is invisible. The alpha is read
        // after the turn, so the turn that first shows it is counted too.
        if (get("backdrop").alpha() > 0)
            mostInATurn = std::max(mostInATurn, rasterCounts().onDemandBytes - before);
    };
    ASSERT_TRUE(advanceUntil([&] { return get("backdrop").alpha() == 1; }));
    headless.aroundTurn = nullptr;
    const Rect screen = stage().deviceArea();
    EXPECT_LT(1.0 * mostInATurn / (screen.width * screen.height * 4), 0.2);
}

TEST_F(StartUpScreenTest, TheLoaderObeysTheLastRequestEvent) {
    start();
    advance(2000);
    // The events follow each other at intervals of 100, so the stop may still be taking effect
    // when the last start arrives. It must not fade or remove the loader afterwards.
    for (const auto event : {EngineEvent::ENGINE_REQUEST_START, EngineEvent::ENGINE_REQUEST_STOP,
                             EngineEvent::ENGINE_REQUEST_START}) {
        raiseEvent(event);
        advance(100);
    }
    advance(1000);
    EXPECT_EQ(get("loader").alpha(), 1);
    raiseEvent(EngineEvent::ENGINE_REQUEST_STOP);
    advance(1000);
    // After the final stop the loader has to leave the display list, not just turn transparent.
    EXPECT_FALSE(find("loader"));
}

TEST_F(StartUpScreenTest, TheLanguageStripSwitchesTheLanguageAndLeavesWithTheScreen) {
    start();
    waitFor("btn_play");
    EngineGlobal::module_preloader_language_selector().activate();
    advance(1500);
    // 320 is the middle of a stage 640 wide.
    EXPECT_EQ(get("language_strip").boundsIn(stage()).center().x, 320);
    screenshot("language_strip_eng");
    click("language_strip.RUS");
    advance(300);
    EXPECT_THAT(texts(get("language_strip")), ElementsAre("Русский"));
    EXPECT_EQ(get("marker").x(), get("RUS").x());
    screenshot("language_strip_rus");
    pressPlay();
    EXPECT_FALSE(find("language_strip"));
}

}  // namespace
