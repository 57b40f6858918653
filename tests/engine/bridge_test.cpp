/*
 * Tests what passes between a game and the engine: commands and facade calls go in, and messages,
 * numbered errors, tracked events and the modal state come out. Most tests boot the engine, raise
 * a close reason or an event on its bus, and then compare the messages collected by the fixture.
 * Tracked events are read from the scripted network's request log, which works because the
 * constructor sets the analytics address before the engine starts. Taking messages or tracked
 * events empties their store, so the order of the checks matters.
 */
#include "api/events.h"
#include "engine/engine_dictionary.h"
#include "engine/structure/structure_profile.h"
#include "runtime/data/settings.h"
#include "runtime/data/url.h"
#include "tests/engine/engine_test.h"

namespace {

using namespace api;
using namespace engine;
using namespace rt;
using namespace testing;
using rt::Value;

class BridgeTest : public support::EngineTest {
protected:
    BridgeTest() { settings().analyticsAddress = ANALYTICS; }

    /// "category action label [value]" of each event that was tracked since the last call.
    std::vector<std::string> takeTracked() {
        std::vector<std::string> events;
        // Empties the whole request log, including requests that are not for analytics, so a test
        // that wants to look at the raw requests must do so first.
        for (const HttpRequest& request : std::exchange(headless.http().requests, {})) {
            if (!request.url.starts_with(ANALYTICS)) continue;
            auto keys = rt::URL(request.url).query().parsed;
            // The value is optional: a request without one gives three words, as in
            // "fernquill_mobile_android won level", and one with 250 ends in " 250".
            events.push_back(*keys["category"] + " " + *keys["action"] + " " + *keys["label"] +
                             (keys["value"] ? " " + *keys["value"] : ""));
        }
        return events;
    }

    // Enters the modal state directly, without opening any dialog, so a test can see what a close
    // reason alone does to it.
    static void holdModal() { EngineGlobal::engine().iniScreenParams(); }
    static auto score(double value) { return std::make_shared<NumberCrypto>(value); }

    const std::string ANALYTICS = "https://analytics.example/event";
};

TEST_F(BridgeTest, TheStartReportsSwitchesAndSharedItemsAndHoldsTheModalStateUntilPlay) {
    start();
    EXPECT_THAT(takeMessages(), ElementsAre("event_language_on_change", "event_music_on_change",
                                            "event_sound_on_change", "event_current_set_on_data",
                                            "event_current_avatar_on_data", "event_current_level_on_data"));
    EXPECT_TRUE(VerimondApi::music() && VerimondApi::sound());
    EXPECT_TRUE(modal());
    EXPECT_THAT(takeTracked(), ElementsAre("fernquill_mobile_undefined api action_ini"));

    finishStartUp();
    // The value tells how the start-up screen was closed; finishStartUp raises the close that the
    // play button would.
    EXPECT_THAT(valuesOf("event_api_initialised"), ElementsAre("engine_close_preloader_on_play_button"));
    EXPECT_FALSE(modal());
}

TEST_F(BridgeTest, ACommandThatComesWhileTheStartTakesItsTurnsFindsItTaken) {
    // Only the start command has been sent here, and the backdrop is not built yet. The modal
    // state is already taken all the same, so the sign-in has to be refused, not queued: once the
    // play button shows there is still no sign-in form.
    sendStart({});
    EXPECT_FALSE(find("backdrop"));
    messages.clear();
    action({"engine_action_login"});
    ASSERT_THAT(valuesOf("event_error"), SizeIs(1));
    EXPECT_EQ(messages.back().error_id(), api::ErrorId::FORM_ALREADY_OPEN);
    EXPECT_TRUE(modal());
    waitFor("btn_play");
    EXPECT_FALSE(find("login"));
}

TEST_F(BridgeTest, TheModalStateSavesTheDisplayOnceAndRestoresIt) {
    boot();
    List announced;
    subscriptions += bus().addEventListener<VerimondApiEvent>(
        "api_engine_modal", [&](const VerimondApiEvent& event) { announced.push_back(event.value); });
    const auto display = [] {
        return std::tuple(stage().align(), stage().scaleMode(), stage().displayState());
    };
    stage().setDisplayState(Stage::DisplayState::FullScreen);
    advanceFrames();

    holdModal();
    // The second hold must not save again. It would store the already changed TopLeft, NoScale and
    // Normal over the game's Center, ShowAll and FullScreen, and the close could then no longer
    // bring those back.
    holdModal();
    advanceFrames();
    EXPECT_EQ(display(),
              std::tuple(Stage::Align::TopLeft, Stage::ScaleMode::NoScale, Stage::DisplayState::Normal));

    raiseClose("engine_pause_on_result");
    // A second close finds nothing to restore. The state is announced just once each way, 1 and
    // then 0, yet the game still gets a pause message for both closes.
    raiseClose("engine_pause_on_result");
    advanceFrames();
    EXPECT_EQ(display(),
              std::tuple(Stage::Align::Center, Stage::ScaleMode::ShowAll, Stage::DisplayState::FullScreen));
    EXPECT_THAT(announced, ElementsAre(1, 0));
    EXPECT_THAT(valuesOf("event_pause_off"), SizeIs(2));
}

TEST_F(BridgeTest, CloseReasonsBecomeMessages) {
    // Each row holds the close reason, the message the game gets for it, and whether that message
    // is tracked as well.
    const std::tuple<std::string, std::string, bool> routes[] = {
        {"engine_close_send_set_on_close_button", "event_send_set_canceled", true},
        {"engine_close_send_set_on_result", "event_send_set_done", true},
        {"engine_close_gallery_on_close_button", "event_send_gallery_canceled", true},
        {"engine_close_gallery_on_result", "event_send_gallery_done", true},
        {"engine_close_send_level_on_close_button", "event_send_level_canceled", true},
        {"engine_close_send_level_on_result", "event_send_level_done", true},
        {"engine_close_rate_level_on_close_button", "event_rate_level_canceled", true},
        {"engine_close_rate_level_on_result", "event_rate_level_done", true},
        {"engine_close_avatar_on_close_button", "event_send_avatar_canceled", true},
        {"engine_close_avatar_on_result", "event_send_avatar_done", false},
        {"engine_close_view_score_on_close_button", "event_view_score_done", true},
        {"engine_pause_on_result", "event_pause_off", false},
        {"engine_view_achivments_close_buttom", "event_view_medals_done", true},
    };
    playBrowser();
    boot();
    // Drops what the boot tracked, or the first row would find it among its own events.
    takeTracked();
    for (const auto& [reason, message, tracked] : routes) {
        holdModal();
        raiseClose(reason);
        EXPECT_FALSE(modal()) << reason;
        // valuesOf leaves the messages in place and takeMessages then removes them, so this order
        // checks the value and the count and hands the next row an empty list.
        EXPECT_THAT(valuesOf(message), ElementsAre(reason));
        EXPECT_THAT(takeMessages(), SizeIs(1)) << reason;
        // The flag serves as the vector's length: true expects one tracked event, false expects
        // none.
        EXPECT_EQ(takeTracked(), std::vector<std::string>(tracked, "fernquill api " + message));
    }
    // Counted over all the rows together: just two of the closes send the page to its levels tab.
    EXPECT_THAT(headless.page().callsOf("Profile.selectLink"),
                AllOf(SizeIs(2), Each(ElementsAre("game-levels"))));

    // These reasons belong to dialogs opened from within another one. Closing such a dialog must
    // neither release the modal state nor tell the game anything.
    holdModal();
    for (const char* ofAChild : {"engine_close_view_score_on_result", "engine_send_url_on_close_button",
                                 "engine_send_url_on_result", "engine_close_login_on_result"}) {
        raiseClose(ofAChild);
    }
    EXPECT_TRUE(modal());
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(BridgeTest, AScoreLeavesOnlyTheModalStateThatItEntered) {
    boot();
    // With the server stalled the score gets no answer, so nothing but the close reasons raised
    // here can change the modal state.
    headless.http().stall(server.ADDRESS);
    VerimondApi::sendScore("board", "Board", score(10));
    EXPECT_TRUE(modal());
    raiseClose("engine_close_submit_score_on_close_button");
    EXPECT_FALSE(modal());

    VerimondApi::sendTemporaryScore("board", "Board", score(10));
    EXPECT_FALSE(modal());
    // The temporary score did not enter the modal state, so this hold stands for someone else's.
    // The score's close must leave it alone, though the game still hears that the score is done.
    holdModal();
    raiseClose("engine_close_submit_score_on_result");
    EXPECT_TRUE(modal());
    EXPECT_THAT(takeMessages(), ElementsAre("event_send_score_canceled", "event_send_score_done"));
}

TEST_F(BridgeTest, TheMainSignInRunsTheRememberedScoreAgain) {
    playBrowser();
    // The settings have to be in place before the boot, which reads them.
    useGameSettings("<top_score>1</top_score>");
    boot();
    headless.http().stall(server.ADDRESS);
    takeTracked();
    const List& stops = record("event_module_active_top_priority");

    VerimondApi::sendTemporaryScore("board", "Board", score(10));
    action({"engine_action_login"});
    EXPECT_TRUE(modal());
    EXPECT_THAT(stops, SizeIs(1));

    // Even a sign-in that was dismissed runs the remembered score again. That is why
    // action_submit_score is tracked twice, once before the sign-in and once after its close,
    // while the modal state ends.
    raiseClose("engine_close_login_on_close_button");
    EXPECT_FALSE(modal());
    EXPECT_THAT(takeTracked(),
                ElementsAre("fernquill api action_submit_score", "fernquill api engine_action_login",
                            "fernquill api action_submit_score"));
}

TEST_F(BridgeTest, RefusalsReachTheGameAsNumberedErrors) {
    boot();
    // Held throughout, so commands that need the modal state for themselves are refused with 3. An
    // empty or unknown command gives 5, and a missing picture or an unusable size or quality gives
    // 6.
    holdModal();
    const auto picture = std::make_shared<Sprite>();
    // The avatar rows show the order of the checks: with a picture the held state is the
    // complaint, 3, but without one it is the picture, 6, although the state is held then too.
    const std::tuple<List, int, Value> refusals[] = {
        {{}, 5, nullptr},
        {{"action_preloader"}, 5, nullptr},
        {{"engine_action_login"}, 3, nullptr},
        {{"action_submit_temporary_score", "board", "Board", score(1)}, 3, nullptr},
        {{"action_pause"}, 3, nullptr},
        {{"action_send_avatar", "avatar", picture}, 3, "engine_save_avatar"},
        {{"action_send_avatar", "avatar", nullptr}, 6, "engine_save_avatar"},
        {{"action_send_gallery", picture, 640, -1}, 6, "action_send_gallery"},
        {{"action_print_image", "no picture"}, 6, "action_print_image"},
        {{"action_save_image", nullptr}, 6, "action_save_image"},
        {{"action_save_image", picture, 0.4, 100}, 6, "action_save_image"},
        {{"action_save_image", picture, 640, 480, 1e9}, 6, "action_save_image"},
    };
    for (const auto& [command, id, value] : refusals) {
        EXPECT_TRUE(action(command).isNullish());
        ASSERT_THAT(messages, SizeIs(1)) << Value(command);
        EXPECT_EQ(std::tuple(messages[0].event(), messages[0].error_id(), messages[0].value()),
                  std::tuple("event_error", id, value));
        messages.clear();
    }
    // A refused command must not release a modal state that it never entered.
    EXPECT_TRUE(modal());
}

TEST_F(BridgeTest, SignInStateIsSetBeforeAnyOtherListenerHearsOfIt) {
    boot();
    List seen;
    // Reads the global state at the moment the event is heard. If the engine updated it after
    // telling its listeners, the sign-in would still show the old session here.
    const auto note = [&] {
        seen.push_back(
            List{EngineGlobal::login, EngineGlobal::session_id(), EngineGlobal::user_profile().nickname()});
    };
    subscriptions += onEvent("event_user_is_logined", note);
    subscriptions += onEvent("event_user_is_logouted", note);
    signIn("Fern", "s1");
    raiseEvent("event_user_is_logouted");
    EXPECT_THAT(seen, ElementsAre(Value(List{true, "s1", "Fern"}), Value(List{false, "-1", ""})));
}

TEST_F(BridgeTest, SwitchesAreAnnouncedOnEverySetAndSurviveARestart) {
    runThenRestart([&] {
        boot();
        VerimondApi::setMusic(false);
        // Null keeps the current setting but announces it again, which accounts for the second
        // false.
        action({"action_set_music", nullptr});
        // French is not among the fixture's four languages, so English is announced in its place.
        // The lower-case "rus" is taken as RUS, and the null that follows repeats it.
        VerimondApi::setLanguage("FRA");
        VerimondApi::setLanguage("rus");
        action({"action_set_language", nullptr});
        EXPECT_THAT(valuesOf("event_music_on_change"), ElementsAre(false, false));
        EXPECT_THAT(valuesOf("event_language_on_change"), ElementsAre("ENG", "RUS", "RUS"));
        signIn("Fern", "s1");
    });
    // Only a start, with nothing set again, so these values can come only from what the first run
    // stored. Sound was never switched and keeps its default.
    start();
    EXPECT_THAT((List{VerimondApi::language(), EngineGlobal::game_info().language(), VerimondApi::music(),
                      VerimondApi::sound(), EngineGlobal::session_id()}),
                ElementsAre("RUS", "RUS", false, true, "s1"));
}

TEST_F(BridgeTest, AStoreThatCannotBeOpenedDoesNotStopTheGame) {
    // Set before the boot, so that reading the settings at the start fails as well as writing them
    // later.
    headless.storage().refuseReads = headless.storage().refuseWrites = true;
    boot();
    VerimondApi::setSound(false);
    advance(2000);
    EXPECT_THAT(valuesOf("event_sound_on_change"), ElementsAre(false));
}

TEST_F(BridgeTest, TheTrackedCategoryNamesTheAdvertNetworkOrThePlatform) {
    playBrowser();
    boot({.ads = "intergi"});
    takeTracked();
    VerimondApi::trackEvent("won", "level 1", 250);
    // From here the game counts as installed, and the platform takes the place of the advert
    // network in the category, although the start still named one.
    headless.editFacts().installed = true;
    headless.editFacts().version = "AND 1.0";
    VerimondApi::trackEvent("won", "level");
    // An empty address switches tracking off: three events are raised after the reset but only two
    // requests leave. The count has to come before takeTracked, which empties the log.
    settings().analyticsAddress.clear();
    VerimondApi::trackEvent("won", "nowhere");
    EXPECT_THAT(headless.http().requests, SizeIs(2));
    EXPECT_THAT(takeTracked(),
                ElementsAre("fernquill_intergi won level%201 250", "fernquill_mobile_android won level"));
}

TEST_F(BridgeTest, ADebugStartTracksNothing) {
    boot({.debug = true});
    VerimondApi::trackEvent("won", "level");
    EXPECT_THAT(takeTracked(), IsEmpty());
}

}  // namespace
