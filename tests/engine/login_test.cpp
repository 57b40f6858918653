/*
 * Drives the sign-in dialog against a scripted portal and judges it by what the player sees and by
 * the calls the portal received. The fixture registers one account and boots the engine, so a test
 * starts signed out and opens the dialog through an action. Time passes only through the fixture's
 * helpers, so delays, polls and late answers fall at chosen moments. Calls add up over a whole
 * test, which is why later checks expect running totals.
 */
#include "engine/engine_dictionary.h"
#include "engine/events/engine_actions.h"
#include "engine/modules/module_login.h"
#include "engine/structure/structure_profile.h"
#include "tests/engine/dialog_test.h"

using namespace engine;
using namespace testing;

class LoginTest : public support::DialogTest {
protected:
    LoginTest() {
        portal.addAccount("Bramble");
        boot();
    }

    static void open() { action({EngineActions::LOGIN}); }
    std::size_t polls() const { return callsOf("getUserProfileByHash").size(); }

    // Waits for the dialog to go before it looks at the profile, so it also serves when no dialog
    // is left up, as with a stored session.
    void expectSignedInAs(const std::string& nickname) {
        advanceUntil([] { return !modal(); });
        EXPECT_TRUE(EngineGlobal::login);
        EXPECT_EQ(EngineGlobal::user_profile().nickname(), nickname);
        EXPECT_FALSE(find("btn_close"));
    }
};

TEST_F(LoginTest, MarksAWrongPasswordAndTakesTheRightOne) {
    open();
    waitFor("f_nickname");
    type("Bramble");
    press(rt::Key::Tab);
    type("a guess");
    click("btn_login");
    advance(1000);
    screenshot("login_wrong");
    EXPECT_FALSE(marked("f_nickname"));
    EXPECT_TRUE(marked("f_password"));
    EXPECT_EQ(get<rt::TextField>("f_nickname.txt").text(), "Bramble");
    EXPECT_TRUE(get<rt::TextField>("f_password.txt").password());

    enterPassword("Bramble");
    expectSignedInAs("Bramble");

    // The session is stored, so the next time nothing is asked.
    open();
    expectSignedInAs("Bramble");
    // One call for the wrong password and one for the right one. The second opening added none.
    EXPECT_THAT(callsOf("getUserProfileByLogin"), SizeIs(2));
}

TEST_F(LoginTest, ForgetsThePasswordWhenItCloses) {
    open();
    enterPassword("Bramble");
    expectSignedInAs("Bramble");

    // Runs the login request again straight from the module, past the form. What it sends then
    // shows whether the password was kept after the dialog closed.
    EngineGlobal::module_login().execute(":gateway:user:set:get_user_profile_by_login");
    ASSERT_THAT(callsOf("getUserProfileByLogin"), SizeIs(2));
    EXPECT_THAT(callsOf("getUserProfileByLogin")[1][2].toString(), Not(HasSubstr(portal.PASSWORD)));
}

TEST_F(LoginTest, PollsFiveSecondsAfterEachAnswerUntilThePlayerHasJoined) {
    EngineDictionary::setLanguage("RUS");
    open();
    waitFor("btn_join");
    advance(1000);
    screenshot("login_russian");
    // Set only after the form is up, so that the delay meets the polls and not the opening.
    delayReplies(1000);
    click("btn_join");
    EXPECT_THAT(lastLink(),
                AllOf(HasSubstr("/portal-registration/"), EndsWith("&hash=" + EngineGlobal::hash())));

    // With answers taking 1000 ms, the first poll leaves at about 5000 and is answered at 6000, so
    // the second leaves at 11000. The checks at 4900, 10900 and 11100 see 0, 1 and 2 polls. An
    // interval counted from the request would already show 2 at 10900.
    advance(4900);
    screenshot("login_waiting_russian");
    EXPECT_EQ(polls(), 0U);
    advance(6000);
    EXPECT_EQ(polls(), 1U);
    advance(200);
    EXPECT_EQ(polls(), 2U);

    ASSERT_TRUE(portal.join(lastLink(), "Clover"));
    expectSignedInAs("Clover");
    advance(20'000);
    // One more poll was needed after the player joined, and the 20 seconds after the sign-in bring
    // no other.
    EXPECT_EQ(polls(), 3U);
}

TEST_F(LoginTest, ClosingTheWaitingFormEndsThePollEvenWithAnAnswerOnItsWay) {
    open();
    delayReplies(1000);
    for (const auto& [button, page] :
         {std::pair{"btn_forgot", "/portal-forgot_password/"}, std::pair{"btn_facebook", "/portal-login/"}}) {
        const std::size_t before = polls();
        choose(button);
        EXPECT_THAT(lastLink(), HasSubstr(page));
        // Past the poll at 5000 but short of its answer at 6000, so the form closes with the
        // answer still under way.
        advance(5500);
        screenshot("login_waiting");
        click("btn_close");
        advance(20'000);
        // Compared with the count before, as the polls of the first round remain in the total.
        EXPECT_EQ(polls(), before + 1);
    }
    click("btn_close");
    EXPECT_FALSE(modal());
    EXPECT_FALSE(EngineGlobal::login);
}

TEST_F(LoginTest, APollThatFailsAfterItsFormClosedLeavesNoDialog) {
    open();
    delayReplies(1000);
    lostMethod = "getUserProfileByHash";

    // Back on the sign-in form, the failure of the poll that was on its way shows nothing.
    choose("btn_join");
    advance(5500);
    click("btn_close");
    // The answer is due about 500 ms after the form closes, so its failure falls well inside this
    // wait.
    advance(3000);
    screenshot("login_after_a_lost_poll");
    EXPECT_FALSE(find("btn_ok"));
    EXPECT_TRUE(find("btn_login"));

    // Nor does it once the player has closed the sign-in too.
    choose("btn_facebook");
    advance(5500);
    click("btn_close");
    choose("btn_close");
    advance(3000);
    EXPECT_FALSE(modal());
    EXPECT_FALSE(find("btn_close"));
    EXPECT_EQ(polls(), 2U);
}

TEST_F(LoginTest, EveryLostCallShowsAnAlertThatRetriesIt) {
    lostMethod = "getUserProfileBySession";
    open();
    expectAlert(CONNECTION_PHRASE);

    // The next call to lose is named before the alert's retry is pressed, so the retried call gets
    // through and the dialog can go on to the next failure.
    lostMethod = "getUserProfileByHash";
    choose("btn_ok");
    choose("btn_join");
    expectAlert(CONNECTION_PHRASE);
    // While the alert is up polling rests, so 20 seconds add nothing to the one lost poll.
    advance(20'000);
    EXPECT_EQ(polls(), 1U);

    lostMethod = "getUserProfileByLogin";
    choose("btn_ok");
    advanceUntil([&] { return polls() == 2; });
    choose("btn_close");
    enterPassword("Bramble");
    expectAlert(CONNECTION_PHRASE);

    lostMethod.clear();
    choose("btn_ok");
    expectSignedInAs("Bramble");
}

TEST_F(LoginTest, ARefusalOrAReplyWithoutASessionSignsNobodyIn) {
    // A refusal, a success without a value, a value that is no session, and a reply without an
    // error code. All four must end in the same alert.
    const rt::List replies{rt::Map{{"error", 4}}, rt::Map{{"error", 0}},
                           rt::Map{{"error", 0}, {"value", "yes"}}, rt::Map{{"value", 1}}};
    for (const rt::Value& reply : replies) {
        forgedReplies.set("getUserProfileByLogin", reply);
        open();
        enterPassword("Bramble");
        expectAlert(171);
        choose("btn_close");
        EXPECT_FALSE(modal());
        EXPECT_FALSE(EngineGlobal::login);
    }
}
