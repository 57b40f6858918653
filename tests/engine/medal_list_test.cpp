/*
 * Checks the medal list dialog through its rows, its tabs and the event that reports its end. The
 * fixture boots the engine signed out. A test prepares medals on the portal or forges replies,
 * opens the list and then reads the rows from the display tree. Reading the tree afresh each time
 * matters, because a tab change or an unlock alters the rows while the dialog stays open.
 */
#include "runtime/display/movie_clip.h"
#include "tests/engine/dialog_test.h"

using namespace engine;
using namespace testing;
using api::VerimondApi;
using Event = api::VerimondApiEvent;

class MedalListTest : public support::DialogTest {
protected:
    MedalListTest() { boot(); }

    void open() {
        VerimondApi::viewMedals();
        waitFor("list");
        advance(1500);
    }

    // A row is known by its checker_bg child. Other visible clips inside the list lack one and are
    // dropped.
    static std::vector<std::shared_ptr<rt::MovieClip>> rows() {
        auto clips = support::visibleOfType<rt::MovieClip>(get("list"));
        std::erase_if(clips, [](const auto& clip) { return !clip->getChildByName("checker_bg"); });
        return clips;
    }

    /// The places of the rows that show their medal as won.
    static std::vector<std::size_t> wonRows() {
        std::vector<std::size_t> places;
        const auto all = rows();
        for (std::size_t place = 0; place < all.size(); ++place) {
            // Frame 1 of the checker marks a won medal. Places count from 0, so the second medal
            // of the list is place 1.
            if (get<rt::MovieClip>("checker_bg", *all[place]).currentFrame() == 1) places.push_back(place);
        }
        return places;
    }

    void closeAndExpectTheEnd() {
        choose("btn_close");
        EXPECT_FALSE(modal());
        // Exactly one end event is wanted for each closing. A test that closes twice relies on the
        // first call having taken its messages away.
        EXPECT_THAT(takeMessages(), Contains(Event::VIEW_MEDALS_DONE).Times(1));
    }
};

TEST_F(MedalListTest, ASignedOutPlayerSignsInAndFindsTheMedalsWonMeanwhile) {
    VerimondApi::unlockMedal("fernquill-medal-2", "");
    VerimondApi::viewMedals();
    waitFor("f_password");
    // Giving up at the sign-in ends the viewing with the same event as closing the list itself.
    closeAndExpectTheEnd();

    portal.addAccount("Hazel");
    VerimondApi::viewMedals();
    enterPassword("Hazel");
    waitFor("list");
    EXPECT_THAT(rows(), SizeIs(12));
    // The medal unlocked before anybody had signed in now counts for Hazel.
    EXPECT_THAT(wonRows(), ElementsAre(1));

    VerimondApi::unlockMedal("fernquill-medal-4", "");
    // No tab is picked here, so the open list itself has to take up the new medal.
    advance(100);
    EXPECT_THAT(wonRows(), ElementsAre(1, 3));
    advance(1500);
    screenshot("medals_all");
    closeAndExpectTheEnd();
}

TEST_F(MedalListTest, TabsReloadUnderAShadeAndTheLastOneIsKept) {
    portal.addMedal("Hazel", "fernquill-medal-1");
    portal.addMedal("Rowan", "fernquill-medal-3");
    signInAs("Hazel");
    open();
    // Opening the list has already asked for medals, so only the difference from this count tells
    // what the tabs asked.
    const std::size_t calls = callsOf("getAchivments").size();

    delayReplies(5000);
    pick("My Medals");
    // The first pick is still loading, so this one has no effect and the 12 old rows stay in view.
    // When the answer comes, the single row is Hazel's own medal. Picking that same tab again asks
    // nothing, which leaves one call for three picks.
    pick("Friends's Medals");
    EXPECT_THAT(rows(), SizeIs(12));
    advance(5000);
    EXPECT_THAT(rows(), SizeIs(1));
    pick("My Medals");
    EXPECT_THAT(callsOf("getAchivments"), SizeIs(calls + 1));

    delayReplies(0);
    pick("Friends's Medals");
    closeAndExpectTheEnd();
    // No tab is picked after reopening, so Rowan's row can only come from the tab that was
    // remembered.
    open();
    screenshot("medals_friends");
    ASSERT_THAT(rows(), SizeIs(1));
    EXPECT_THAT(texts(*rows()[0]), Contains(StartsWith("Rowan lvl.")));

    const std::string english = get<rt::TextField>("list.txt_title").text();
    VerimondApi::setLanguage("RUS");
    EXPECT_THAT(get<rt::TextField>("list.txt_title").text(), AllOf(Ne(english), Ne("")));
}

TEST_F(MedalListTest, APersonalTabAsksAPlayerWhoWasSignedOutToSignIn) {
    signInAs("Hazel");
    open();
    // The list is already open when the session ends, so the offer to sign in has to appear inside
    // it.
    raiseEvent(EngineEvent::USER_IS_LOGOUTED);
    pick("My Medals");
    choose("mc_login.btn_login");
    enterPassword("Hazel");
    waitFor("list");
    EXPECT_FALSE(find("mc_login"));
}

TEST_F(MedalListTest, FailuresShowAnAlertThatRetriesOrCloses) {
    signInAs("Hazel");
    lostMethod = "takeAchivments";
    VerimondApi::unlockMedal("fernquill-medal-2", "");
    VerimondApi::viewMedals();
    expectAlert(CONNECTION_PHRASE);
    choose("btn_ok");
    waitFor("list");
    advance(1500);

    lostMethod = "getAchivments";
    pick("My Medals");
    expectAlert(CONNECTION_PHRASE);
    // The exchange does two things: it gives the method's name to the forged reply and clears it
    // from the lost ones. The retry is therefore answered, but with an error, and must show the
    // same alert as a lost connection.
    forgedReplies.set(std::exchange(lostMethod, ""), rt::Map{{"error", 11}});
    choose("btn_ok");
    expectAlert(CONNECTION_PHRASE);
    closeAndExpectTheEnd();
}

TEST_F(MedalListTest, HostileEntriesStayInsideTheirRows) {
    const std::string endless(3000, 'W');
    const rt::Map profile{{"nickname", endless},
                          {"avatar", rt::Map{{"40x40", portal.address() + "/files/missing.png"}}}};
    // Five entries make three rows. An empty map still gets a row, while null and plain text get
    // none.
    const rt::List entries{
        rt::Map{{"name", rt::Map{{"ENG", endless}}},
                {"description", "<b>bold</b>"},
                {"points", 1e21},
                {"taken", "yes"},
                {"image", rt::List{}},
                {"friend", rt::Map{{"user_profile", profile}}}},
        rt::Map{{"name", rt::List{1}}, {"description", rt::Map{{"ENG", endless}}}, {"friend", 7}}, rt::Map{},
        nullptr, "no entry"};
    forgedReplies.set(
        "getAchivments",
        rt::Map{{"error", 0},
                {"value", rt::Map{{"achivments_sort", "filter_friends"}, {"achivments", entries}}}});
    signInAs("Hazel");
    open();
    screenshot("medals_hostile");

    ASSERT_THAT(rows(), SizeIs(3));
    // Equal bounds show that 3000 letters in one row do not make it larger than a row with no
    // text.
    for (const auto& row : rows()) EXPECT_EQ(row->localBounds(), rows().back()->localBounds());
    // Markup in a description has to appear as typed, and a friend without a usable profile leaves
    // the level label with no name before it.
    EXPECT_THAT(texts(), IsSupersetOf({"<b>bold</b>", " lvl."}));

    // A value that is no map at all gives an empty list, and the dialog can still be closed.
    forgedReplies.set("getAchivments", rt::Map{{"error", 0}, {"value", 3}});
    pick("My Medals");
    EXPECT_THAT(rows(), IsEmpty());
    closeAndExpectTheEnd();
}
