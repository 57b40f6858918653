/*
 * Drives the facade through its whole start: with an installed engine, with one fetched by a
 * browser, and with none. Commands flow from the facade to the fake engine's record, while
 * messages flow back as events that the fixture stores as text. The tests depend on order, since
 * the engine and the host's facts must be in place before start is called, and time moves only
 * when a test advances it. The remaining cases cover the loading cover, code from other sites and
 * the typing of game info.
 */
#include <gmock/gmock.h>

#include "api/api.h"
#include "api/global.h"
#include "api/gui/background.h"
#include "runtime/data/compression.h"
#include "runtime/data/digest.h"
#include "runtime/data/settings.h"
#include "runtime/motion/schedule.h"
#include "runtime/render/compositor.h"
#include "tests/api/fake_engine.h"
#include "tests/support/headless_test.h"

using namespace api;
using namespace testing;
using support::FakeEngine;

namespace {

// Listens from construction on, so errors and the initialised message raised during start are not
// missed. Each test then compares the whole list of what was heard, which also catches unexpected
// extras.
class Facade : public support::HeadlessTest {
protected:
    Facade() {
        for (auto type : {VerimondApiEvent::ERROR, VerimondApiEvent::API_INITIALISED}) {
            listeners += VerimondApi::addEventListener(
                type, [this](const VerimondApiEvent& event) { heard.push_back(event.message->toString()); });
        }
    }

    static void start() { VerimondApi::ini(&rt::stage(), "oxtavel", "", "fern & quill"); }
    static bool covered() { return !support::visibleOfType<Background>(rt::stage()).empty(); }

    /// A browser whose build expects the module "engine code".
    std::shared_ptr<FakeEngine> playBrowser() {
        headless.playBrowser();
        // The digest is that of the unpacked module, while serveEngine is given the compressed
        // file, so the check can only succeed after unpacking.
        headless.editFacts().engineDigest = rt::sha256Hex(rt::asBytes("engine code"));
        const auto engine = std::make_shared<FakeEngine>();
        // Returns the same engine whatever the bytes are, so a wrong file must be refused before
        // this is reached.
        headless.modules().instantiate = [engine](const rt::Bytes&) { return engine; };
        return engine;
    }
    // The reply takes 100 ms, which leaves room to act between the start and the engine's arrival;
    // the tests advance 500 ms to get past it.
    void serveEngine(rt::Bytes file) {
        headless.http().reply(rt::settings().assetServer + "/api/engine/engine.dat", std::move(file), 100);
    }

    // Expects exactly two messages in this order, the loading error and then the initialised
    // event, so the game learns that it may go on. The cover must be gone too, or it would keep
    // swallowing the player's clicks.
    void expectRunWithoutEngine() {
        EXPECT_THAT(
            heard,
            ElementsAre("Event:event_error, Error ID:4, Message:\"Error Loading API Engine\", Value:null",
                        AllOf(StartsWith("Event:event_api_initialised"),
                              EndsWith("Value:application loaded w/o Verimond API"))));
        EXPECT_FALSE(covered());
    }

    std::vector<std::string> heard;
    rt::Subscriptions listeners;
};

TEST_F(Facade, InstalledEngineGetsTheStartCommandAtOnceButNotWithoutAStage) {
    const auto engine = FakeEngine::install();
    headless.editFacts().language = "ru";
    // Without a stage the call reports error 1 and sends nothing, yet leaves the facade able to
    // start properly afterwards.
    VerimondApi::ini(nullptr, "pemberlin", "");
    EXPECT_THAT(heard, ElementsAre(HasSubstr("Error ID:1")));
    EXPECT_THAT(engine->commands, IsEmpty());

    start();
    ASSERT_THAT(engine->commands, ElementsAre(ElementsAre("action_ini", _, "oxtavel", "", "fern & quill",
                                                          true, true, false, nullptr, _)));
    // The game info travels as the last argument of the start command, so it can be read back from
    // the recorded list.
    const auto info = engine->commands[0].back().as<VerimondApiGameInfo>();
    EXPECT_EQ(info->site_name(), "oxtavel");
    // The host's two-letter ru has become the facade's own three-letter code on the way.
    EXPECT_EQ(info->language(), "RUS");
    EXPECT_THAT(info->languages(), ElementsAre("ENG", "ESP", "UKR", "RUS"));
    EXPECT_EQ(info->version(), "1.0.40");
    EXPECT_EQ(VerimondApiGlobal::domain(), "app");

    // A second start does not replace the first one's settings: the last recorded info still
    // carries the first game's name.
    VerimondApi::ini(&rt::stage(), "pemberlin", "", "another");
    EXPECT_EQ(engine->commands.back().back().as<VerimondApiGameInfo>()->game_name(), "fern & quill");
}

TEST_F(Facade, CoverFollowsTheModalStateAndSwallowsClicks) {
    const auto engine = FakeEngine::install();
    start();
    EXPECT_TRUE(covered());
    engine->finishStart();
    EXPECT_FALSE(covered());
    // Once the cover has gone nothing may remain scheduled, otherwise an idle game would keep
    // waking for it.
    EXPECT_EQ(rt::scheduledCount(), 0u);

    // A modal value of 1 brings the cover back, just as the 0 raised by finishStart took it away.
    engine->raise(VerimondApiInternalEvent::ENGINE_MODAL_FORM, 1);
    // The pointer target is a direct child of the stage, so the click ends at the cover instead of
    // reaching the game beneath it.
    EXPECT_EQ(rt::stage().pointerTarget({5, 5})->parent(), &rt::stage());
    advanceFrames(3);
    screenshot("loading_cover");
}

TEST_F(Facade, CoverReadsItsIndicatorOverTurnsAfterTheStartPaintsItAheadAndThenPlaysIt) {
    const auto engine = FakeEngine::install();
    start();
    ASSERT_TRUE(covered());
    const Background& cover = *support::visibleOfType<Background>(rt::stage()).front();
    // Only one child exists right after the start; the indicator joins as the second one later,
    // which is what the wait below looks for.
    EXPECT_THAT(cover.children(), SizeIs(1));
    int turns = 0;
    const std::size_t paintedAhead = rt::rasterCounts().ahead;
    // Paints after every turn, as a real screen would, and counts the turns so that reading the
    // indicator in a single long one would fail the test.
    headless.aroundTurn = [&](const auto& turn) {
        turn();
        headless.paint();
        ++turns;
    };
    ASSERT_TRUE(advanceUntil([&] { return cover.children().size() == 2; }));
    EXPECT_GT(turns, 2);
    const auto indicator = std::dynamic_pointer_cast<rt::MovieClip>(cover.children()[1]);
    ASSERT_NE(indicator, nullptr);
    EXPECT_TRUE(indicator->playing());
    EXPECT_EQ(indicator->x(), 2048);
    // Its first look was painted before it showed.
    EXPECT_GT(rt::rasterCounts().ahead, paintedAhead);
}

TEST_F(Facade, EngineMessagesReachTheGameInTheFacadesNewLanguage) {
    const auto engine = FakeEngine::install();
    start();
    std::string seen;
    // The listener reads the language from the global state during the event, so it proves that
    // the state is updated before the game is told.
    listeners += VerimondApi::addEventListener(VerimondApiEvent::LANGUAGE_ON_CHANGE,
                                               [&] { seen = VerimondApiGlobal::language(); });
    VerimondApi::setLanguage("UKR");
    VerimondApi::setSound(false);
    // The event has no text of its own: the facade turns error id 6 into the message expected
    // below, and passes the value through.
    engine->send(VerimondApiEvent::ERROR, "action_x", 6);
    EXPECT_EQ(seen, "UKR");
    EXPECT_FALSE(VerimondApi::sound());
    EXPECT_TRUE(VerimondApi::music());
    EXPECT_THAT(
        heard,
        ElementsAre("Event:event_error, Error ID:6, Message:\"Error input arguments\", Value:action_x"));
}

TEST_F(Facade, WithoutAnEngineItWaitsForTheApplicationAndFallsBack) {
    // Progress of 1 out of 2 means the application is still loading. The engine error is heard by
    // then, but the fallback has to wait until progress reaches 2 of 2.
    headless.progress = {1, 2};
    start();
    advance(500);
    EXPECT_THAT(heard, SizeIs(1));
    headless.progress = {2, 2};
    advance(500);
    expectRunWithoutEngine();

    // Switches change only when an engine echoes them, so without one the sound stays on after
    // being turned off.
    VerimondApi::setSound(false);
    EXPECT_TRUE(VerimondApi::sound());
    EXPECT_EQ(VerimondApi::language(), "ENG");
    EXPECT_EQ(VerimondApi::partner_logo(), nullptr);
    // The ampersand and hash would split the address if left alone; they arrive as %26 and %23,
    // and the spaces in the game's name as %20.
    VerimondApi::navigateTo("a&b#c");
    ASSERT_THAT(headless.shell().links, SizeIs(1));
    EXPECT_EQ(headless.shell().links[0].url,
              "https://"
              "www.oxtavel.example?utm_campaign=fern%20%26%20quill&utm_source=app&utm_medium=error_navigate_"
              "api[a%26b%23c]");
}

TEST_F(Facade, BrowserLoadsTheVerifiedEngineAndReplaysOnlyTheStart) {
    const auto engine = playBrowser();
    serveEngine(rt::compress(rt::asBytes("engine code")));
    headless.page().passedParameters = {{"language", "es"}};
    start();
    // Asked for on the next frame: the turn that starts the facade is long enough.
    EXPECT_THAT(headless.http().requestedUrls(), IsEmpty());
    // Sent while the engine is still loading. The command list below holds the start alone, so
    // this call is dropped and not queued.
    VerimondApi::pause();
    advance(500);

    EXPECT_THAT(headless.http().requestedUrls(), ElementsAre(EndsWith("/engine.dat?1.0.40_19676")));
    EXPECT_THAT(engine->commands, ElementsAre(Contains("action_ini")));
    EXPECT_EQ(VerimondApi::language(), "ESP");
    EXPECT_EQ(headless.page().allowedDomains, rt::settings().trustedDomains);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Facade, BrowserUnpacksTheEngineFileOnATurnAfterItArrives) {
    playBrowser();
    serveEngine(rt::compress(rt::asBytes("engine code")));
    std::vector<std::string> turns;
    // Wraps each turn to note what changed during it. Unpacking in the same turn as the arrival
    // would give the single entry "arrived loaded" instead of two entries.
    headless.aroundTurn = [&](const auto& turn) {
        const std::size_t loaded = headless.modules().loaded.size();
        turn();
        // The reply is due 100 ms in.
        std::string happened = headless.now() >= 100 && turns.empty() ? "arrived" : "";
        if (headless.modules().loaded.size() > loaded) happened += happened.empty() ? "loaded" : " loaded";
        if (!happened.empty()) turns.push_back(happened);
    };
    start();
    advance(500);
    EXPECT_THAT(turns, ElementsAre("arrived", "loaded"));
}

// Each parameter names one way for the engine file to fail, and all of them must end in the same
// fallback.
class BadEngineFile : public Facade, public WithParamInterface<std::string> {};

TEST_P(BadEngineFile, IsNeverRunAndTheGameGoesOn) {
    playBrowser();
    // Damaged is the right code but not compressed, so unpacking fails. Forged unpacks well and
    // fails on its digest. Missing registers no reply at all.
    if (GetParam() == "Damaged") serveEngine(rt::toBytes("engine code"));
    if (GetParam() == "Forged") serveEngine(rt::compress(rt::asBytes("other code")));
    start();
    advance(500);
    EXPECT_THAT(headless.modules().loaded, IsEmpty());
    expectRunWithoutEngine();
}

INSTANTIATE_TEST_SUITE_P(Facade, BadEngineFile, Values("Missing", "Damaged", "Forged"),
                         [](const auto& info) { return info.param; });

TEST_F(Facade, OutsideCodeIsLoadedOnlyFromTrustedDomains) {
    const auto engine = FakeEngine::install();
    const auto content = std::make_shared<rt::Sprite>();
    headless.modules().instantiate = [content](const rt::Bytes&) { return content; };
    headless.http().reply("https://", "code");
    start();
    // Drops the start command, so that the list compared at the end holds only what the two
    // requests caused.
    engine->commands.clear();
    // The first host merely begins with the trusted name and belongs to another domain, so a
    // prefix comparison would wrongly accept it. Only the second may be requested.
    for (const char* url : {"https://oxtavel.example.evil.example/a", "https://www.oxtavel.example/a"}) {
        engine->raise(VerimondApiInternalEvent::ENGINE_INI_EXTERNAL_DISPLAY_OBJECT,
                      rt::Map{{"name", "ad"}, {"url", url}});
    }
    advance(100);
    EXPECT_THAT(headless.http().requestedUrls(), ElementsAre("https://www.oxtavel.example/a"));
    EXPECT_THAT(headless.page().allowedDomains, ElementsAre("www.oxtavel.example"));
    EXPECT_THAT(engine->commands,
                ElementsAre(ElementsAre("action_ini_external_display_object", "ad", content, _, nullptr)));
    EXPECT_TRUE(content->onStage());
}

TEST_F(Facade, GameInfoTakesOnlyValuesOfTheRightType) {
    VerimondApiGameInfo info;
    // A string is no list and 1 is no boolean, so both fields keep their defaults, and the unknown
    // key adds no tenth entry.
    info.fromObject(rt::Map{
        {"site_name", "oxtavel"}, {"game_languages", "ENG"}, {"game_multilanguage", 1}, {"extra", 1}});
    EXPECT_EQ(info.site_name(), "oxtavel");
    EXPECT_FALSE(info.multilanguage());
    EXPECT_TRUE(info.object()["game_languages"].isNull());
    EXPECT_EQ(info.object().size(), 9u);
}

}  // namespace
