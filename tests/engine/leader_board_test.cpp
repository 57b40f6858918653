/*
 * Drives the score board as a player would, from opening it to closing it. The fixture boots the
 * engine, tests fill the portal with scores, and open() shows the form and waits until it has
 * settled. The helpers then read the visible fields and tabs from the stage, so the checks concern
 * what is shown and not the form's inner state. Requests are counted to prove when the board
 * reloads, and lost, delayed or forged replies cover the failures.
 */
#include "engine/engine_dictionary.h"
#include "runtime/display/bitmap.h"
#include "runtime/display/movie_clip.h"
#include "tests/engine/dialog_test.h"

using namespace engine;
using namespace testing;
using api::VerimondApi;
using Texts = std::vector<std::string>;

namespace {

const std::string EASY = "fernquill-board-1";
const std::string HARD = "fernquill-board-3";

}  // namespace

class LeaderBoardTest : public support::DialogTest {
protected:
    LeaderBoardTest() { boot(); }

    // Waiting for the list proves only that the form exists; the extra time lets it finish loading
    // before a test reads it.
    void open(const std::string& board = EASY) {
        VerimondApi::viewScore(board);
        waitFor("list");
        advance(1500);
    }

    /// The fields of that name: the list's, then the podium's, then the own row's.
    static std::vector<std::shared_ptr<rt::TextField>> fields(std::string_view name) {
        auto found = support::visibleOfType<rt::TextField>(rt::stage());
        std::erase_if(found, [&](const auto& field) { return field->name() != name; });
        return found;
    }

    static Texts column(std::string_view name) {
        Texts shown;
        for (const auto& field : fields(name)) shown.push_back(field->text());
        return shown;
    }

    static Texts checkedTabs() {
        Texts labels;
        for (const auto& clip : support::visibleOfType<rt::MovieClip>(rt::stage())) {
            // A tab is recognised as selected by the frame label of its clip. at(0) throws if such
            // a clip has no text, so a tab without a label cannot go unnoticed.
            if (clip->currentLabel() == "checked") labels.push_back(texts(*clip).at(0));
        }
        return labels;
    }
};

TEST_F(LeaderBoardTest, AFullBoardScrollsByItsThumb) {
    const Texts countries{"ua", "ES", "de", "", "br", "jp", "gb"};
    for (std::size_t place = 1; place <= 52; ++place) {
        const std::string nickname = "Player " + std::to_string(place);
        portal.addAccount(nickname, countries[place % countries.size()]);
        // Scores fall by 997 for each place, from 59003 for the first to 8156 for the last, so
        // they are distinct and the number in a nickname is also its rank.
        portal.addScore(nickname, EASY, 60'000 - 997.0 * static_cast<double>(place));
    }
    signInAs("Player 52");
    open();
    screenshot("board_full");

    const Texts places = column("index");
    // The 50 best are shown as 47 list rows, # 4 to # 50, and 3 on the podium. The own row of
    // Player 52 makes 51, and Player 51 appears nowhere.
    ASSERT_THAT(places, SizeIs(51));
    EXPECT_EQ(places[0], "# 4");
    EXPECT_THAT(Texts(places.end() - 5, places.end()), ElementsAre("# 50", "# 1", "# 2", "# 3", "# 52"));
    // Index 47 is the first field after the 47 list rows, so its parent is the winner's place on
    // the podium.
    const rt::Sprite& winner = *fields("index")[47]->parent();
    EXPECT_EQ(winner.getChildByName<rt::MovieClip>("medal")->currentFrame(), 1);
    // Player 1 has the country "ES", so a code in capitals must find its flag too.
    EXPECT_EQ(winner.getChildByName("flag")->width(), 16);
    EXPECT_GT(winner.getChildByName("avatar")->width(), 30);

    const double windowBottom = get("list").localToGlobal({0, get("rows").window()->bottom()}).y;
    const rt::Point grip = get("thumb").boundsIn(rt::stage()).center();
    // The pointer also moves 200 to the left, which must not disturb the scrolling, and goes far
    // enough down to reach the end of the list.
    drag(grip, {grip.x - 200, 479});
    advance(1500);
    EXPECT_NEAR(get("rows").boundsIn(rt::stage()).bottom(), windowBottom, 5);

    EngineDictionary::setLanguage("RUS");
    advanceFrames();
    screenshot("board_full_russian");
    // The tabs now have Russian labels, so the label to pick comes from the dictionary. The reload
    // must also take the list back to its top.
    pick(EngineDictionary::getTranslationByName("filter_weekly"));
    EXPECT_EQ(get("rows").y(), 0);
    EXPECT_EQ(get("thumb").y(), 0);
}

TEST_F(LeaderBoardTest, TabsReloadTheListUnderAShade) {
    portal.addScore("Bramble", EASY, 900);
    portal.addScore("Clover", HARD, 700);
    portal.addScore("Sorrel", HARD, 800);
    open();
    EXPECT_THAT(checkedTabs(), ElementsAre("Easy", "Top"));
    // A lone winner stands in the middle of the stage, which is 640 wide.
    EXPECT_NEAR(fields("score").at(0)->parent()->boundsIn(rt::stage()).center().x, 320, 1);
    EXPECT_FALSE(find("thumb"));
    // Picking the tab that is already selected must not send a second request.
    pick("Easy");
    EXPECT_THAT(callsOf("getScore"), SizeIs(1));

    // The reply takes 1000 and only 500 pass before the click on "Recent", so that click lands
    // while the board is loading and must be ignored. The filter therefore stays on "Top".
    delayReplies(1000);
    clickText("Hard");
    advance(500);
    screenshot("board_loading");
    clickText("Recent");
    advance(1500);
    EXPECT_THAT(column("user_name"), ElementsAre("Sorrel", "Clover"));
    EXPECT_THAT(checkedTabs(), ElementsAre("Hard", "Top"));

    pick("Monthly");
    // One request each for opening, "Hard" and "Monthly"; the ignored click sent none.
    ASSERT_THAT(callsOf("getScore"), SizeIs(3));
    EXPECT_THAT(callsOf("getScore")[2], ElementsAre(_, _, _, HARD, "filter_monthly", 50, _));
    click("btn_view_full_score");
    EXPECT_THAT(lastLink(), HasSubstr("/game-score-" + HARD + "/"));

    click("btn_close");
    expectEnd("event_view_score_done");
}

TEST_F(LeaderBoardTest, OffersTheSignInAndComesBackWithTheOwnRow) {
    portal.addScore("Bramble", EASY, 900);
    open();
    EXPECT_FALSE(find("mc_login2"));
    pick("My Friends");
    screenshot("board_friends");
    // Without a signed-in player the friends filter has no rows, and the form offers the sign-in
    // instead.
    EXPECT_THAT(column("user_name"), IsEmpty());
    EXPECT_FALSE(find("btn_view_full_score"));

    click("mc_login.btn_login");
    waitFor("f_nickname");
    // Closing the sign-in form leads back to the board, where the sign-in is now offered by
    // mc_login2.
    choose("btn_close");
    choose("mc_login2.btn_login");
    enterPassword("Bramble");
    choose("btn_facebook");
    EXPECT_THAT(lastLink(), AllOf(HasSubstr("/share-facebook/"), EndsWith("&leader_board=" + EASY)));
    // The same score appears twice, once on the podium and once in the own row.
    EXPECT_THAT(column("score"), ElementsAre("900", "900"));
    EXPECT_FALSE(find("btn_login"));

    pick("Hard");
    screenshot("board_empty");
    // With no score on this board the own row stays, with dots in place of rank and score, and
    // there is nothing to share.
    EXPECT_THAT(texts(*fields("score").at(0)->parent()), ElementsAre("#...", "Bramble", "..."));
    EXPECT_FALSE(find("btn_twitter"));
    EXPECT_TRUE(modal());
}

TEST_F(LeaderBoardTest, AFailedRequestShowsAnAlertThatRetriesOrCloses) {
    open();
    lostMethod = "getScore";
    pick("Hard");
    expectAlert(CONNECTION_PHRASE);
    EXPECT_FALSE(find("list"));

    lostMethod.clear();
    // The retry must repeat the request that failed, so "Hard" is still the selected board
    // afterwards.
    choose("btn_ok");
    advance(1500);
    EXPECT_THAT(checkedTabs(), ElementsAre("Hard", "Top"));

    // Here the reply arrives but carries an error code, which leads to a different phrase than a
    // lost connection.
    forgedReplies.set("getScore", rt::Map{{"error", 2}});
    pick("Recent");
    expectAlert(176);
    choose("btn_close");
    expectEnd("event_view_score_done");
}

TEST_F(LeaderBoardTest, LeavesNothingBehind) {
    for (const char* nickname : {"Bramble", "Clover", "Sorrel", "Tansy"})
        portal.addScore(nickname, EASY, 900);
    signInAs("Tansy");
    const auto visit = [&] {
        open();
        pick("Recent");
        click("btn_close");
        advance(3000);
        return std::tuple(rt::DisplayObject::liveCount(), rt::scheduledCount(), bus().listenerCount(),
                          rt::stage().listenerCount());
    };
    const auto afterOne = visit();
    // The second visit is compared with the first, not with the state before it, since a first
    // visit may create things that are kept. Growth from one visit to the next is what counts as a
    // leak.
    EXPECT_EQ(visit(), afterOne);
}

TEST_F(LeaderBoardTest, HostileRepliesStayInsideTheForm) {
    const std::string endless(20'000, 'W');
    headless.http().reply("https://pictures.example/broken", "no picture");
    // Far larger than the 40x40 its field name announces, so the form has to hold it within its
    // place.
    headless.http().reply("https://pictures.example/huge", rt::BitmapData(900, 700, {0xFF00FF}).encodePng());
    const rt::Value sprawling =
        rt::Map{{"rating", 1e15},   {"user_nickname", endless},
                {"score", endless}, {"time", endless},
                {"country", "../"}, {"user_avatar_40x40", "https://pictures.example/huge"}};
    const rt::Value markup = rt::Map{{"rating", "2"},
                                     {"user_nickname", "<b>a</b>\n&amp;"},
                                     {"time", rt::Map{{"ENG", "today"}}},
                                     {"user_avatar_40x40", "https://pictures.example/broken"}};
    const rt::Value mistyped =
        rt::Map{{"rating", rt::List{}}, {"score", true}, {"country", 7}, {"time", rt::List{1}}};
    // Seven entries, of which the null and the text "row" are not records at all. The tab
    // structure has a null between two tabs as well.
    const rt::Value table =
        rt::Map{{"leader_board_sort", 5},
                {"structure", rt::List{rt::Map{{"id", 1}, {"name", endless}, {"default", "1"}}, nullptr,
                                       rt::Map{{"id", 2}, {"name", endless}}}},
                {"score", rt::List{sprawling, markup, mistyped, sprawling, markup, nullptr, "row"}},
                {"my_score", sprawling}};
    signIn(endless);

    // The replies go from no value at all to a full table of malformed rows, and each must still
    // give a form with its "Top" tab.
    for (const rt::Value& list : rt::List{nullptr, "list", rt::Map{{"leader_board", rt::Map{{"score", 3}}}},
                                          rt::Map{{"game_name", endless}, {"leader_board", table}}}) {
        // Closes the form left by the previous pass, so that each reply meets a newly opened one.
        if (modal()) click("btn_close");
        forgedReplies.set("getScore", rt::Map{{"error", 0}, {"value", list}});
        open();
        EXPECT_THAT(checkedTabs(), Contains("Top"));
    }
    screenshot("board_hostile");

    // Markup in a nickname must appear as plain characters and not be interpreted.
    EXPECT_THAT(column("user_name"), Contains(StartsWith("<b>a</b>")));
    EXPECT_THAT(texts(), Not(Contains(AnyOf("null", "undefined"))));
    const rt::Rect form = get("list").parent()->boundsIn(rt::stage());
    EXPECT_TRUE(form.x >= 0 && form.right() <= 640);
    // Seven entries less the three on the podium leave four rows of 30, so even the entries that
    // are not records take up a row.
    EXPECT_THAT(get("rows").height(), 4 * 30);
    for (const auto& field : fields("score")) {
        // A row has one of these three widths, whatever the length of its texts.
        EXPECT_THAT(field->parent()->width(), AnyOf(170, 515, 540));
    }
}
