/*
 * Sends scores through the public API and follows them through the form, the sign-in, the portal's
 * database and the events that end an attempt. A final score opens a form and waits for Submit,
 * whereas a temporary one goes out without a form. Either kind ends as done or cancelled, which
 * expectEnd() checks against the recorded messages. Lost, forged or delayed replies are set up
 * before the step they are to affect.
 */
#include "engine/engine_dictionary.h"
#include "tests/engine/dialog_test.h"

using namespace engine;
using namespace testing;
using api::VerimondApi;

namespace {

const std::string BOARD = "fernquill-board-2";
constexpr int REFUSAL_PHRASE = 194;

// The score is handed over inside a NumberCrypto, not as a bare number. The optional data is
// stored in packed form next to it.
void sendFinal(double score, const rt::Value& data = nullptr) {
    VerimondApi::sendScore(BOARD, "unused", std::make_shared<api::NumberCrypto>(score), data);
}

void sendTemporary(double score, const std::string& board = BOARD) {
    VerimondApi::sendTemporaryScore(board, "unused", std::make_shared<api::NumberCrypto>(score));
}

}  // namespace

class SubmitScoreTest : public support::DialogTest {
protected:
    // Signing in leaves messages of its own. They are cleared after a pause, so that later checks
    // see only what the score brings about.
    void bootSignedIn() {
        boot();
        signInAs("Bramble");
        advance(1000);
        messages.clear();
    }

    // Looks at the first row alone, so it suits tests that store a single score. With an empty
    // table it gives undefined, which the refusal test relies on.
    rt::Value storedScore() { return rt::Value(portal.query("SELECT score FROM scores"))[0]["score"]; }
};

TEST_F(SubmitScoreTest, AFinalScoreIsConfirmedThenShownOnItsBoard) {
    bootSignedIn();
    // The reference is to a list that fills as events arrive, so it must be taken before the score
    // is sent.
    const rt::List& done = record(EngineEvent::SCORE_DONE);
    sendFinal(12345, "replay");
    advance(1500);
    EXPECT_THAT(texts(), IsSupersetOf({"Fernquill", "Medium", "12345", "Bramble", "Submit"}));
    // Opening the form sends nothing yet; the score leaves only with the click on Submit.
    EXPECT_THAT(callsOf("submitScore"), IsEmpty());
    EngineDictionary::setLanguage("RUS");
    screenshot("submit_russian");
    EXPECT_THAT(texts(), Contains("Средне"));
    messages.clear();

    click("btn_submit");
    waitFor("list");
    EXPECT_EQ(storedScore(), 12345);
    EXPECT_EQ(portal.query("SELECT data FROM scores")[0]["data"], EngineGlobal::packValue("replay"));
    EXPECT_THAT(done, SizeIs(1));
    EXPECT_THAT(callsOf("getScore"), ElementsAre(ElementsAre(_, _, _, BOARD, nullptr, 50, _)));
    choose("btn_close");
    // The view ends before the send does, so the game hears that its score is done only after the
    // player has closed the board.
    expectEnd("event_view_score_done", "event_send_score_done");
}

TEST_F(SubmitScoreTest, ClosingTheFormOrTheSignInCancels) {
    boot();
    // Zero is a score like others and has to appear as "0", not as an empty field.
    sendFinal(0);
    advance(1500);
    screenshot("submit_signed_out");
    EXPECT_EQ(get<rt::TextField>("txt_score_value").text(), "0");
    click("btn_close");
    expectEnd("event_send_score_canceled");

    sendFinal(10);
    // Signed out, Submit leads to the sign-in first. Closing that cancels the whole attempt
    // instead of going back to the form.
    choose("btn_submit");
    waitFor("f_nickname");
    choose("btn_close");
    expectEnd("event_send_score_canceled");
}

TEST_F(SubmitScoreTest, ATemporaryScoreGoesUnseenAndARefusedOneIsCancelled) {
    boot();
    sendTemporary(50);
    EXPECT_FALSE(modal());
    expectEnd("event_send_score_canceled");

    signInAs("Bramble");
    sendTemporary(60, "no-such-board");
    expectEnd("event_send_score_canceled");

    sendTemporary(70);
    expectEnd("event_send_score_done");
    EXPECT_EQ(storedScore(), 70);
}

TEST_F(SubmitScoreTest, WithoutAServerATemporaryScoreEndsWithoutAnAlert) {
    rt::settings().gateway.clear();
    boot();
    sendTemporary(50);
    expectEnd("event_send_score_canceled");
}

TEST_F(SubmitScoreTest, ATemporaryScoreThatEndsDuringThePauseLeavesItOpen) {
    bootSignedIn();
    delayReplies(500);
    sendTemporary(70);
    // With replies taking 500, the score is still on its way when the pause opens. Its end has to
    // be reported without closing a dialog that is not its own.
    VerimondApi::pause();
    advance(3000);
    EXPECT_THAT(takeMessages(), ElementsAre("event_pause_on", "event_send_score_done"));
    EXPECT_TRUE(modal());
    choose("btn_play");
    expectEnd("event_pause_off");
}

TEST_F(SubmitScoreTest, AScoreOnItsWayIsNotCutShortByTheNext) {
    bootSignedIn();
    delayReplies(500);
    sendTemporary(70);
    // At 500 a reply, the board's details are in by 750 and submitScore is out but unanswered
    // until about 1000. The assertion makes sure that the second score falls into that gap.
    advance(750);
    ASSERT_THAT(callsOf("submitScore"), SizeIs(1));
    sendTemporary(30, "fernquill-board-1");
    expectEnd("event_send_score_done");
    EXPECT_EQ(headless.http().cutShort, 0u);
    EXPECT_THAT(portal.query("SELECT score FROM scores"), SizeIs(2));
}

TEST_F(SubmitScoreTest, EveryLostCallShowsAnAlertThatRetriesOrCancels) {
    bootSignedIn();
    lostMethod = "getLeaderBoardInfo";
    sendFinal(80);
    expectAlert(CONNECTION_PHRASE);
    // The next call to lose is chosen before btn_ok, so that the retry gets past the first failure
    // and runs into the second.
    lostMethod = "submitScore";
    choose("btn_ok");
    choose("btn_submit");
    expectAlert(CONNECTION_PHRASE);
    lostMethod.clear();
    choose("btn_ok");
    choose("btn_close");
    expectEnd("event_view_score_done", "event_send_score_done");
    EXPECT_EQ(storedScore(), 80);

    lostMethod = "submitScore";
    sendTemporary(90);
    expectAlert(CONNECTION_PHRASE);
    EXPECT_FALSE(modal());
    choose("btn_close");
    expectEnd("event_send_score_canceled");
}

TEST_F(SubmitScoreTest, AKeyThatDoesNotUnpackIsRefusedAndARetryFetchesANewOne) {
    bootSignedIn();
    // The reply reports no error, so the form opens as usual, and the refusal comes only after
    // Submit.
    forgedReplies.set("getLeaderBoardInfo",
                      rt::Map{{"error", 0}, {"value", rt::Map{{"leader_board_secure_name", "not packed"}}}});
    sendFinal(80);
    choose("btn_submit");
    expectAlert(REFUSAL_PHRASE);
    EXPECT_TRUE(storedScore().isUndefined());

    forgedReplies.clear();
    // The retry has to fetch the board's details again: with the old key it would be refused once
    // more, although the forgery is gone.
    choose("btn_ok");
    choose("btn_submit");
    waitFor("list");
    EXPECT_EQ(storedScore(), 80);
}

TEST_F(SubmitScoreTest, WithTheBoardsOffNothingIsSent) {
    useGameSettings("<top_score>0</top_score>");
    bootSignedIn();
    sendFinal(80);
    sendTemporary(80);
    expectEnd("event_send_score_canceled", "event_send_score_canceled");
    // The switch is checked before the first request, so not even the board's details are asked
    // for.
    EXPECT_THAT(callsOf("getLeaderBoardInfo"), IsEmpty());
}

TEST_F(SubmitScoreTest, AChallengeEndsOnItsResultForm) {
    const std::string challenge = portal.addChallenge(BOARD, "Sorrel", 500, "Bramble");
    playBrowser();
    useGameSettings("<top_score>1</top_score>");
    headless.page().passedParameters.set("challenge", challenge);
    bootSignedIn();
    const rt::List& settled = record(EngineEvent::CHALENGE_DONE);

    // Only a final score takes part.
    sendTemporary(100);
    expectEnd("event_send_score_done");
    // 600 beats Sorrel's 500, so Bramble's card p2 stays and p1 fades out.
    sendFinal(600);
    advance(4000);
    screenshot("challenge_result");
    EXPECT_THAT(settled, SizeIs(1));
    EXPECT_EQ(get<rt::TextField>("p2.user_name").text(), "Bramble");
    EXPECT_EQ(get("p2").alpha(), 1);
    EXPECT_EQ(get("p1").alpha(), 0);
    click("btn_play");
    expectEnd("event_send_score_done");

    // The challenge was settled by the first final score, so the next one gets the ordinary form
    // again.
    sendFinal(700);
    waitFor("btn_submit");
}
