/*
 * Follows an unlocked medal from the action that reports it to the request sent and the notice
 * shown. The fixture scripts the portal's medal list before the engine starts, and the tests read
 * the recorded requests and the notices on the stage. Medals are sent one at a time, each waiting
 * for the answer to the last, while notices stack up independently. Most steps depend on time, so
 * the waits are chosen to fall just before or after an answer or a notice's end.
 */
#include "api/actions.h"
#include "engine/engine_dictionary.h"
#include "engine/events/engine_actions.h"
#include "runtime/data/json.h"
#include "tests/engine/engine_test.h"

namespace {

using namespace engine;
using namespace rt;
using namespace testing;
using Actions = api::VerimondApiActions;

// The key travels encrypted, in a map whose only entry is named after the medal: for "a" it is
// "aachivment" with the value "key-a".
rt::Value medal(const std::string& id, int taken = 0) {
    return Map{{"id", id},
               {"name", Map{{"ENG", "Medal " + id}, {"RUS", "Медаль " + id}}},
               {"description", Map{{"ENG", "Earned"}}},
               {"points", 5},
               {"taken", taken},
               {"secure_key_obj", cryptObj(Map{{id + "achivment", "key-" + id}})}};
}

class MedalsTest : public support::EngineTest {
protected:
    MedalsTest() {
        rt::Value spoilt = medal("spoilt");
        // Plain text in place of the encrypted map, so no key can be read for this medal.
        spoilt.set("secure_key_obj", "garbage");
        const List medals{medal("a"), medal("b"), medal("c"), medal("owned", 1), spoilt};
        server.answer("getAchivments", Map{{"achivments", medals}});
    }

    static void unlock(const std::vector<std::string>& ids) {
        // The name and points given here differ from those in the list. The notices are expected
        // to show the list's title.
        for (const auto& id : ids) action({Actions::UNLOCK_MEDAL, id, "name", 3});
    }
    /// The ids of each request, run together.
    std::vector<std::string> sent() const {
        std::vector<std::string> requests;
        for (const List& call : server.callsOf("takeAchivments")) {
            // Starts an entry for each request before reading its payload, so a request for a and
            // b together reads "ab" and one without medals would read as an empty text.
            requests.emplace_back();
            const rt::Value payload = parseJson(call[3].toString());
            for (const rt::Value& entry : payload.list()) requests.back() += entry["id"].toString();
        }
        return requests;
    }
    /// Each notice's title, by the distance of its bottom edge from the stage's.
    static std::map<double, std::string> notices() {
        std::map<double, std::string> shown;
        for (const auto& field : support::visibleOfType<TextField>(stage())) {
            if (field->name() != "txt_title") continue;
            // Measured on a stage 480 high: a bottom edge at 476 gives 4. The map sorts by that
            // distance, so the lowest notice comes first.
            shown[480 - field->parent()->boundsIn(stage()).bottom()] = field->text();
        }
        return shown;
    }
};

TEST_F(MedalsTest, EarlyUnlocksGoOutOneByOneAndOnlyOnce) {
    server.serve(100);
    start();
    // Sent before start-up has finished. Of these only a, b and c are to go out: the rest are a
    // medal not in the list, a repeat, one already taken and one without a readable key.
    unlock({"a", "unknown", "a", "owned", "spoilt", "b", "c"});
    advanceUntil([this] { return !sent().empty(); });
    // Still short of the 100 ms set above, so b has to be waiting for the answer to a.
    advance(90);
    EXPECT_THAT(sent(), ElementsAre("a"));
    advance(1000);
    EXPECT_THAT(sent(), ElementsAre("a", "b", "c"));
    // The notices are prepared over the frames after the list comes, and each shows once.
    EXPECT_THAT(notices(), ElementsAre(Pair(4, "Medal a"), Pair(80, "Medal b"), Pair(156, "Medal c")));
}

TEST_F(MedalsTest, NoticesStackUpAndCloseTheGap) {
    boot();
    unlock({"a"});
    advance(1000);
    unlock({"b", "c"});
    advance(600);
    EXPECT_THAT(notices(), ElementsAre(Pair(4, "Medal a"), Pair(80, "Medal b"), Pair(156, "Medal c")));
    EngineDictionary::setLanguage("RUS");
    // By now a is 2800 ms old and gone, while b and c, at 1800 ms, have moved down from 80 and 156
    // to 4 and 80. The new language reaches notices that are already up.
    advance(1200);
    EXPECT_THAT(notices(), ElementsAre(Pair(4, "Медаль b"), Pair(80, "Медаль c")));
    advance(1000);
    EXPECT_THAT(notices(), IsEmpty());
}

TEST_F(MedalsTest, WhatWasRefusedGoesAgainAfterASignInBeforeTheQueue) {
    boot();
    const List& results = record(EngineEvent::SAVE_ACHIVMENT_LIST_RESULT);
    server.serve(500);
    unlock({"a"});
    advance(600);
    unlock({"b", "c"});
    signIn("Bramble");
    // From here on the portal confirms a and b. The sign-in sends both again in one request, ahead
    // of c, which was still queued.
    server.answer("takeAchivments", List{Map{{"id", "a"}}, Map{{"id", "b"}}});
    advance(2000);
    EXPECT_THAT(sent(), ElementsAre("a", "b", "ab", "c"));
    EXPECT_THAT(valuesOf("event_medals_on_change"), SizeIs(2));
    ASSERT_THAT(results, SizeIs(1));
    EXPECT_EQ(results[0]["error"], 0);

    EngineDictionary::setLanguage("RUS");
    const rt::Value list = action({Actions::GET_MEDALS});
    // The text stays English although the language is Russian. Points become text, and an absent
    // image becomes an empty one.
    EXPECT_EQ(list[1], rt::Value(Map{{"id", "b"},
                                     {"name", "Medal b"},
                                     {"desc", "Earned"},
                                     {"image", ""},
                                     {"point", "5"},
                                     {"unlocked", 1}}));
    // The request for c was sent, but the answer named only a and b, so c stays locked.
    EXPECT_EQ(list[2]["unlocked"], 0);
}

TEST_F(MedalsTest, TheSignInDialogLosesNeitherARequestNorLaterNotices) {
    boot();
    server.serve(500);
    unlock({"a"});
    // Opened while the request for a is still under way, which must neither drop it nor send it
    // twice.
    action({EngineActions::LOGIN});
    waitFor("btn_close");
    click("btn_close");
    advance(3000);

    unlock({"b"});
    EngineDictionary::setLanguage("RUS");
    EXPECT_THAT(sent(), ElementsAre("a", "b"));
    EXPECT_THAT(notices(), ElementsAre(Pair(4, "Медаль b")));
}

TEST_F(MedalsTest, SwitchedOffTheyAreReadyAndEmpty) {
    useGameSettings("<achivments>0</achivments>");
    start();
    finishStartUp();
    unlock({"a"});
    const List& results = record(EngineEvent::SAVE_ACHIVMENT_LIST_RESULT);
    signIn("Bramble");
    advanceFrames(2);
    EXPECT_THAT(valuesOf("event_medals_on_data"), SizeIs(1));
    EXPECT_THAT(results, ElementsAre(Map{{"value", List()}, {"error", 0}}));
    // Even the sign-in, which otherwise sends refused medals again, must not lead to a medal call.
    EXPECT_THAT(server.calls, Each(Field(&RemotingCall::operation, Not(HasSubstr("Achivments")))));
}

}  // namespace
