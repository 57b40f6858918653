/*
 * Checks the exchange between the game and the page around it. The constructor registers page
 * functions that hand out session "s1" and a server reply that knows it, so both are ready before
 * a test starts the game. Tests then act as the page through invoke(), or raise engine events, and
 * read what the page and server were asked.
 */
#include "engine/structure/structure_profile.h"
#include "tests/engine/engine_test.h"

namespace {

using namespace engine;
using namespace rt;
using namespace testing;
using rt::Value;

class HostingPageTest : public support::EngineTest {
protected:
    HostingPageTest() {
        playBrowser("www.oxtavel.example");
        useGameSettings("<achivments>0</achivments>");
        page.functions["Profile.getSessionID"] = [](const List&) { return "s1"; };
        page.functions["Profile.checkGlobalSession"] = [](const List&) { return Value(); };
        knowSession("s1", "Fern");
    }

    void knowSession(const std::string& id, const std::string& nickname) {
        server.answer("getUserProfileBySession",
                      Map{{"user_session_id", id}, {"user_profile", Map{{"nickname", nickname}}}});
    }

    host::ScriptedPage& page = headless.page();
};

TEST_F(HostingPageTest, ThePagesSessionSignsThePlayerInAndIsNotEchoedBack) {
    start();
    EXPECT_EQ(EngineGlobal::session_id(), "s1");
    finishStartUp();
    EXPECT_EQ(EngineGlobal::user_profile().nickname(), "Fern");

    knowSession("s2", "Moss");
    // Repeating the current session is accepted but causes no lookup. The two lookups counted
    // below are the one for "s1" at the start and the one for "s2".
    EXPECT_TRUE(page.invoke("changeSessionID", {"s1"}));
    EXPECT_TRUE(page.invoke("changeSessionID", {"s2"}));
    advanceFrames();
    EXPECT_EQ(EngineGlobal::user_profile().nickname(), "Moss");
    EXPECT_THAT(server.callsOf("getUserProfileBySession"), SizeIs(2));
    EXPECT_THAT(page.callsOf("Profile.checkGlobalSession"), IsEmpty());
}

TEST_F(HostingPageTest, AFailedProfileCheckSignsOutAndThePageIsToldUntilItHasHeard) {
    boot();
    // Takes the function off the page, so the sign-out caused by the failed check finds nothing to
    // call until it is put back.
    const auto heard = page.functions.extract("Profile.checkGlobalSession");
    headless.http().fail(server.ADDRESS);
    page.invoke("updateUserProfile");
    advanceFrames();
    EXPECT_FALSE(EngineGlobal::login);

    page.functions[heard.key()] = heard.mapped();
    raiseEvent("event_user_is_logouted");
    raiseEvent("event_user_is_logouted");
    EXPECT_THAT(page.callsOf("Profile.checkGlobalSession"), AllOf(SizeIs(2), Each(ElementsAre("-1"))));
}

TEST_F(HostingPageTest, ThePageHearsOfProgressOnlyWhileThePlayerIsSignedIn) {
    boot();
    const auto raiseAll = [] {
        for (const char* type :
             {"event_take_achivmwent", "event_chalenge_done", "event_score_done", "event_avatar_saved"}) {
            raiseEvent(type);
        }
    };
    raiseAll();
    raiseEvent("event_user_is_logouted");
    raiseAll();
    // Four events while signed in give four calls with "s1". The logout adds a single "-1", and
    // the four events after it add nothing.
    EXPECT_EQ(page.callsOf("Profile.updateProfileForAllWindows"),
              (std::vector<List>{{"s1"}, {"s1"}, {"s1"}, {"s1"}, {"-1"}}));
}

TEST_F(HostingPageTest, AGameThatShowsNothingOfThePlayerReadsNoProfile) {
    useGameSettings(
        "<achivments>0</achivments><top_score>0</top_score><top_panel><music>1</music></top_panel>");
    boot();
    // The page does offer a session, but no request at all may be made for it.
    EXPECT_THAT(server.calls, IsEmpty());
}

}  // namespace
