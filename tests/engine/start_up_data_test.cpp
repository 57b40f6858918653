/*
 * Boots the engine against canned HTTP and portal replies and checks which data it ends up with:
 * the site list, the game settings and the set, level, avatar or challenge named in the page's
 * parameters. Replies have to be in place before start() or boot(), because the fetching belongs
 * to start-up. Settings are read through one reference to the engine's module, while shared items
 * are followed through readiness flags, recorded events and the portal's call log.
 */
#include "engine/modules/fetch_modules.h"
#include "engine/modules/module_game_info.h"
#include "engine/modules/module_site_list.h"
#include "runtime/data/json.h"
#include "tests/engine/engine_test.h"

namespace {

using namespace api;
using namespace engine;
using namespace rt;
using namespace testing;
using rt::Value;

class StartUpDataTest : public support::EngineTest {
protected:
    // Each item gets a different number, so a value found later can be traced to its parameter: a
    // "2" in a call can only be the level.
    void nameSharedItems() {
        playBrowser();
        headless.page().passedParameters = {
            {"set", "1"}, {"level", "2"}, {"avatar", "3"}, {"challenge", "4"}};
    }

    // Adds up the modules' flags: 0 means that nothing is ready yet and 4 that everything is. A
    // sum in between does not tell which item is missing.
    static int readyItems() {
        return EngineGlobal::module_get_set().set_initialized() +
               EngineGlobal::module_get_level().level_initialized() +
               EngineGlobal::module_get_avatar().avatar_initialized() +
               EngineGlobal::module_get_challenge().challenge_initialized();
    }

    // Starts the engine itself, so the replies must be scripted before the call. An item that
    // could not be had still counts as ready, and its event then carries null, exactly once. The
    // challenge is checked by its id instead, which stays empty.
    void expectNoSharedItems() {
        start();
        advanceUntil([] { return readyItems() == 4; });
        for (const char* item : {"set", "level", "avatar"}) {
            EXPECT_THAT(valuesOf("event_current_" + std::string(item) + "_on_data"),
                        ElementsAre(Value(nullptr)));
        }
        EXPECT_EQ(EngineGlobal::module_get_challenge().challenge().challenge_id(), std::nullopt);
    }

    const ModuleGameInfo& settings = EngineGlobal::module_game_info();
};

TEST_F(StartUpDataTest, TheInstalledGameReadsItsPackagedSettings) {
    start();
    EXPECT_TRUE(EngineGlobal::module_site_list().loaded());
    EXPECT_TRUE(settings.achivments() && settings.top_panel() && settings.top_panel_pause() &&
                settings.send_set());
    EXPECT_FALSE(settings.top_panel_profile() || settings.apple_app_store());
    EXPECT_EQ(action({"api_get_game_info", "twitter"}), true);
    EXPECT_EQ(action({"api_get_game_info", "external_ads"}), false);
}

TEST_F(StartUpDataTest, DocumentsThatAreNotWhatWasAskedForGiveWayToTheEmbeddedOnes) {
    playBrowser("files.pemberlin.example");
    headless.http().reply(ASSETS + "/api/xml/sites.xml", "<html>Please sign in to this network</html>");
    headless.http().reply(ASSETS + "/api/xml/games/", "<game><settings>");
    boot();
    EXPECT_EQ(EngineGlobal::site_name(), "pemberlin");
    // The two flags swap places compared with the packaged settings of the test above, where
    // achivments is on and apple_app_store is off, so the values must come from another document.
    EXPECT_TRUE(settings.loaded() && settings.apple_app_store());
    EXPECT_FALSE(settings.achivments() || settings.top_score());
}

TEST_F(StartUpDataTest, ThePagesOwnSetWinsAndEachValueIsReadByItsRule) {
    playBrowser();
    // The key "any" is arbitrary: the plain "ID" expected below shows that the value is found
    // whatever its key is called.
    const std::string id = cryptObj(Map{{"any", "ID"}});
    // The first set fits every host and turns top_score off; the second names hosts and leaves
    // top_score empty. A true top_score() can therefore only come from the second.
    headless.http().reply(ASSETS + "/api/xml/games/oxtavel/fernquill.xml?1.0.57_19676", R"(<game><settings>
        <set><hosts><host>*</host></hosts><params><top_score>0</top_score></params></set>
        <set><hosts><host>other</host><host>games.example</host></hosts><params>
          <achivments><on/></achivments> <top_score/> <top_panel><music>0x1</music></top_panel>
          <buttons><send_set>true</send_set><send_image_gallery> 2 </send_image_gallery></buttons>
          <api><kongregate>1<mixed/></kongregate>
            <newgrounds><newgrounds_api_id>)" + id + R"(</newgrounds_api_id>
              <newgrounds_encryption_key>damaged</newgrounds_encryption_key></newgrounds></api>
        </params></set></settings>
        <ads><mochiads><res>640x480</res><id>)" + id + "</id><more><a/></more></mochiads></ads></game>");
    boot();

    // In order: an element inside achivments is not a yes, an empty top_score is, top_panel is on
    // although it holds an element, 0x1 counts as a number, the missing sound is off, the word
    // "true" is no number, and " 2 " is on despite its spaces.
    EXPECT_THAT(
        (List{settings.achivments(), settings.top_score(), settings.top_panel(), settings.top_panel_music(),
              settings.top_panel_sound(), settings.send_set(), settings.send_image_gallery()}),
        ElementsAre(false, true, true, true, false, false, true));
    EXPECT_THAT((List{settings.api_kongregate(), settings.api_newgrounds(), settings.newgrounds_api_id(),
                      settings.newgrounds_encryption_key(), settings.mindjold_leaderboard()}),
                ElementsAre(false, true, "ID", "", 0));
    // A child with elements of its own is kept as its markup, while the id arrives decrypted.
    EXPECT_THAT(toJson(settings.mochiads_obj()),
                StartsWith(R"({"res":"640x480","id":"ID","more":"<more><a)"));
}

TEST_F(StartUpDataTest, SharedItemsAreFetchedOnceTheSiteIsKnown) {
    nameSharedItems();
    headless.http().fail(ASSETS + "/api/xml/sites.xml", 500);
    server.answer("getSet", EngineGlobal::packValue(List{1, 2}));
    server.answer("getLevel", Map{{"level", EngineGlobal::packValue("the level")}});
    server.answer("getAvatar", "not packed");
    server.answer("getChallenge", Map{{"challenge_id", "4"}, {"id", "board"}});
    start();
    // After 400 nothing has been requested and after another 200 all is ready, so the items wait
    // for the failing site list to be settled first.
    advance(400);
    EXPECT_THAT(server.callsOf("getLevel"), IsEmpty());
    EXPECT_EQ(readyItems(), 0);
    EXPECT_TRUE(VerimondApi::current_avatar().isNull());

    advance(200);
    EXPECT_EQ(readyItems(), 4);
    EXPECT_EQ(server.callsOf("getLevel").at(0).at(3), "2");
    EXPECT_THAT(valuesOf("event_current_set_on_data"), ElementsAre(Value(List{1, 2})));
    EXPECT_THAT(valuesOf("event_current_avatar_on_data"), ElementsAre(Value(nullptr)));
    EXPECT_EQ(VerimondApi::current_level(), "the level");
    EXPECT_EQ(EngineGlobal::module_get_avatar().avatar_id(), "3");
    EXPECT_EQ(EngineGlobal::module_get_challenge().challenge().leaderboard_id(), "board");
}

TEST_F(StartUpDataTest, RefusedItemsAreReadyAndEmpty) {
    nameSharedItems();
    // Three kinds of refusal: a value that would unpack but comes with code 8, a reply without a
    // code, and a reply that is not even a map.
    server.answer("getSet", EngineGlobal::packValue("refused"), 8);
    server.replies.set("getChallenge", Map{{"value", Map{{"challenge_id", "without a code"}}}});
    server.replies.set("getLevel", 42);
    expectNoSharedItems();
}

TEST_F(StartUpDataTest, SoAreThoseOfAPortalThatStalls) {
    nameSharedItems();
    // Unlike a failure, a stall brings no error to end the request, so the items become ready only
    // because the engine stops waiting.
    headless.http().stall(server.ADDRESS);
    expectNoSharedItems();
}

}  // namespace
