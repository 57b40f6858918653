/*
 * Runs the engine's gateways against a live portal and checks that both sides agree on calls,
 * keys, errors and stored data. reply sends an operation and advances until its event arrives;
 * value does the same for game calls and also expects error 0. The session id and game info live
 * in EngineGlobal, so signIn changes who all later calls speak for. Earlier scores, medals and
 * challenges are added straight through the portal, and skip moves its time so that ages and
 * expiry can be tested.
 */
#include "engine/engine_global.h"
#include "engine/engine_links.h"
#include "engine/remoting/game_gateway.h"
#include "engine/remoting/user_gateway.h"
#include "runtime/data/packed_object.h"
#include "tests/portal/portal_test.h"

using namespace std::chrono;
using namespace support;
using namespace testing;
using engine::EngineGlobal;

namespace {

/// The engine's own gateways against the real portal.
class RoundTripTest : public PortalTest {
protected:
    RoundTripTest() {
        // The game info is global to the engine, so it is set before a test makes its first call.
        EngineGlobal::game_info().fromObject(rt::Map{{"site_name", "oxtavel"}, {"game_name", "fernquill"}});
    }

    // Operation and event type are passed separately because their spellings do not always
    // correspond, as with getAchivments and get_achovments. They must be written as the engine has
    // them.
    rt::Value reply(engine::RemotingEngineGateway& gateway, std::string_view operation,
                    std::string_view replyType, const rt::List& parameters = {}) {
        rt::Value received;
        const auto listening = gateway.addEventListener<engine::RemotingEngineEvent>(
            replyType, [&](const engine::RemotingEngineEvent& event) { received = event.value; });
        gateway.callOperation(operation, parameters);
        // If no event comes before the wait runs out, the value returned is still undefined.
        advanceUntil([&] { return !received.isUndefined(); }, 100);
        return received;
    }

    /// The payload of a call of the game service that must succeed.
    rt::Value value(std::string_view operation, std::string_view replyType, const rt::List& parameters = {}) {
        const rt::Value received = reply(game, operation, replyType, parameters);
        // A failed expectation does not stop the test, so the payload is returned even after an
        // error.
        EXPECT_EQ(received["error"], 0) << operation;
        return received["value"];
    }

    void signIn(const std::string& nickname) { EngineGlobal::setSessionId(portal.signIn(nickname)); }
    rt::Value bySession() { return reply(user, "getUserProfileBySession", "get_user_profile_by_session"); }
    rt::Value byHash() { return reply(user, "getUserProfileByHash", "get_user_profile_by_hash"); }
    rt::Value byLogin(std::string_view nickname, std::string_view password) {
        return reply(user, "getUserProfileByLogin", "get_user_profile_by_login",
                     {rt::Map{{"nickname", nickname}, {"password", password}}});
    }

    // Goes the way a game does: the board's info holds an encrypted object, and the key stored in
    // it under the board id plus "leaderboard" must accompany the score. An empty challenge makes
    // it an ordinary score.
    rt::Value submit(double score, const std::string& challenge = "") {
        const rt::Value info = value("getLeaderBoardInfo", "get_leader_board_info", {BOARD});
        const rt::Value keys = rt::uncryptObj(info["leader_board_secure_name"].toString());
        return value("submitScore", "submit_score",
                     {BOARD, keys[BOARD + "leaderboard"], score, "data", challenge});
    }

    // A null filter gives the top list.
    rt::Value board(rt::Value filter, int amount = 50) {
        return value("getScore", "get_score", {BOARD, filter, amount})["leader_board"];
    }

    // Collects one field of each row. The result can be passed in again to reach a nested field.
    static rt::List column(const rt::Value& rows, std::string_view key) {
        rt::List cells;
        for (const rt::Value& row : rows.list()) cells.push_back(row[key]);
        return cells;
    }

    // Takes what follows the last slash of an address, which is the id the matching get call
    // expects.
    static std::string idIn(const rt::Value& address) {
        return address.toString().substr(address.toString().rfind('/') + 1);
    }

    engine::UserGateway user;
    engine::GameGateway game;
};

TEST_F(RoundTripTest, APasswordOpensASessionThatLastsUntilTheSignOut) {
    portal.addAccount("Їжачок");
    EXPECT_EQ(bySession()["error"], 2);
    // The gateway names the fields at fault: both when empty, the nickname when unknown, and only
    // the password when the account exists.
    EXPECT_THAT(byLogin("", "")["error_fields"].list(), ElementsAre("nickname", "password"));
    EXPECT_THAT(byLogin("Nobody", "secret")["error_fields"].list(), ElementsAre("nickname"));
    const rt::Value refused = byLogin("Їжачок", "пароль");
    EXPECT_EQ(refused["error"], 6);
    EXPECT_THAT(refused["error_fields"].list(), ElementsAre("password"));

    // A login reply does not sign the engine in by itself; the session id has to be stored before
    // bySession can find the player.
    EngineGlobal::setSessionId(
        byLogin("Їжачок", TestPortal::PASSWORD)["value"]["user_session_id"].toString());
    const rt::Value profile = bySession()["value"]["user_profile"];
    EXPECT_EQ(profile["nickname"], "Їжачок");
    for (const char* size : {"40x40", "160x160", "160x280"})
        EXPECT_EQ(pictureSize(profile["avatar"][size]), size);

    EXPECT_EQ(reply(user, "userLogout", "user_logout")["error"], 0);
    EXPECT_EQ(bySession()["error"], 2);
}

TEST_F(RoundTripTest, TheLoginHashWorksOnceAndOnlyForAFewMinutes) {
    // The hash is appended with an ampersand because the address from getURL already has a query.
    const std::string link =
        engine::EngineLinks::getURL("portal-registration") + "&hash=" + EngineGlobal::hash();
    EXPECT_EQ(byHash()["error"], 7);
    ASSERT_TRUE(portal.join(link, "Ann"));
    // Four minutes are still in time and six are too late, so the limit lies between. The second
    // byHash fails because the first used up the binding.
    portal.skip(minutes(4));
    EXPECT_EQ(byHash()["value"]["user_profile"]["nickname"], "Ann");
    EXPECT_EQ(byHash()["error"], 7);

    // The same hash can be bound again by a new registration.
    ASSERT_TRUE(portal.join(link, "Bob"));
    portal.skip(minutes(6));
    EXPECT_EQ(byHash()["error"], 7);
}

TEST_F(RoundTripTest, ABoardKeepsEachPlayersBestAndFiltersThem) {
    // By the time Ann plays, Old's score is 35 days old and Bob's is 10. The monthly list
    // therefore leaves out Old, and the weekly one holds only Ann.
    portal.addAccount("Old", "UA");
    portal.addScore("Old", BOARD, 900);
    portal.skip(days(25));
    portal.addScore("Bob", BOARD, 700);
    // Higher than any other score, so it would head the lists if the boards were mixed up.
    portal.addScore("Bob", "fernquill-board-2", 9999);
    portal.skip(days(10));
    EXPECT_THAT(board("filter_my_friends")["score"].list(), IsEmpty());
    signIn("Ann");
    EXPECT_TRUE(board(nullptr)["my_score"].isNull());
    // The best is neither first nor last, so keeping the first or the latest score would both
    // fail.
    for (const double score : {300.0, 500.5, 400.0}) submit(score);

    // Two rows leave Ann out of the list, yet my_score must still give her place, 3.
    const rt::Value top = board(nullptr, 2);
    EXPECT_EQ(top["leader_board_sort"], "filter_top");
    EXPECT_THAT(column(top["structure"], "default"), ElementsAre(1, 0, 0));
    EXPECT_THAT(column(top["score"], "score"), ElementsAre(900, 700));
    EXPECT_EQ(top["score"][0]["country"], "UA");
    EXPECT_EQ(pictureSize(top["score"][0]["user_avatar_40x40"]), "40x40");
    EXPECT_EQ(top["my_score"]["rating"], 3);
    EXPECT_EQ(top["my_score"]["score"], 500.5);

    const auto names = [&](const char* filter) { return column(board(filter)["score"], "user_nickname"); };
    // The friends filter covers every player on the board, Ann included, ordered by score; the
    // recent one puts the newest first.
    EXPECT_THAT(names("filter_my_friends"), ElementsAre("Old", "Bob", "Ann"));
    EXPECT_THAT(names("filter_recent"), ElementsAre("Ann", "Bob", "Old"));
    EXPECT_THAT(names("filter_monthly"), ElementsAre("Bob", "Ann"));
    EXPECT_THAT(names("filter_weekly"), ElementsAre("Ann"));
}

TEST_F(RoundTripTest, TheOpponentsFirstScoreDecidesAChallenge) {
    // Two equal challenges, so that Ann can win one and lose the other.
    const std::string won = portal.addChallenge(BOARD, "Bob", 100, "Ann");
    const std::string lost = portal.addChallenge(BOARD, "Bob", 100, "Ann");
    const rt::Value challenge = value("getChallenge", "get_challenge", {won});
    // The id in the reply is the board's, not the challenge's.
    EXPECT_EQ(challenge["id"], BOARD);
    EXPECT_THAT(column(column(challenge["challenge_players"], "user_profile"), "nickname"),
                ElementsAre("Bob", "Ann"));

    signIn("Stranger");
    // A score by someone who is not the opponent decides nothing and leaves the challenge open for
    // Ann.
    EXPECT_EQ(submit(500, won)["challenge_winner"], "");
    signIn("Ann");
    EXPECT_EQ(submit(101, won)["challenge_winner"], "Ann");
    // An equal score does not beat the challenger, and the 900 that follows cannot change the
    // result.
    EXPECT_EQ(submit(100, lost)["challenge_winner"], "Bob");
    EXPECT_EQ(submit(900, lost)["challenge_winner"], "Bob");
    EXPECT_EQ(reply(game, "getChallenge", "get_challenge", {won})["error"], 12);
}

TEST_F(RoundTripTest, MedalsListedWhileSignedOutCanBeClaimedAfterSigningIn) {
    const auto list = [&](rt::Value filter) {
        return value("getAchivments", "get_achovments", {filter})["achivments"];
    };
    // Listed before any sign-in; the keys taken from this list must still be good for Ann's claims
    // later.
    const rt::Value medals = list(nullptr);
    ASSERT_EQ(medals.size(), 12u);
    rt::List claims, keys;
    for (const rt::Value& medal : medals.list()) {
        EXPECT_EQ(medal["taken"], 0);
        EXPECT_EQ(pictureSize(medal["image"]), "128x128");
        for (const char* language : {"ENG", "ESP", "UKR", "RUS"}) {
            EXPECT_TRUE(medal["name"][language].toBoolean() && medal["description"][language].toBoolean());
        }
        // Keeps the two medals whose ids end in 3. Claims and keys are filled in step, because the
        // call pairs them by position.
        if (!medal["id"].toString().ends_with("3")) continue;
        claims.emplace_back(rt::Map{{"id", medal["id"]}, {"value", 1}});
        keys.push_back(
            rt::uncryptObj(medal["secure_key_obj"].toString())[medal["id"].toString() + "achivment"]);
    }

    // Ann already holds one of the medals she is about to claim. Claiming it again must succeed
    // without counting twice, so her profile shows 2 and not 3.
    portal.addMedal("Ann", MEDAL);
    portal.addMedal("Bob", "fernquill-medal-9");
    signIn("Ann");
    const auto both = ElementsAre(MEDAL, "fernquill-medal-c_3");
    EXPECT_THAT(column(value("takeAchivments", "take_achovments", {claims, keys}), "id"), both);
    EXPECT_THAT(column(list("filter_my"), "id"), both);
    EXPECT_EQ(bySession()["value"]["user_profile"]["achivments"], 2);
    // Lists what others have and Ann lacks: Bob's medal, marked as not taken, with its holder
    // attached.
    const rt::Value friends = list("filter_friends");
    EXPECT_THAT(column(friends, "taken"), ElementsAre(0));
    EXPECT_EQ(friends[0]["friend"]["user_profile"]["nickname"], "Bob");
}

TEST_F(RoundTripTest, SharedThingsComeBackUnchanged) {
    const std::string text = rt::cryptObj(rt::Map{{"value", "їжак"}});
    const rt::Bytes picture = png(30, 20);
    // Done without a session, so sets can be shared and read while signed out.
    EXPECT_EQ(value("getSet", "get_set", {idIn(value("sendSet", "send_set", {text})["url"])}), text);

    signIn("Ann");
    const rt::Map name{{"level_name", "Mine"}};
    const rt::Value address = value("sendLevel", "send_level", {text, picture, name})["level_url"];
    const rt::Value level = value("getLevel", "get_level", {idIn(address)});
    EXPECT_EQ(level["level"], text);
    EXPECT_EQ(level["level_url"], address);
    EXPECT_EQ(fetch(level["image_url"].toString()).body, rt::asText(picture));
    // A level may come without a picture, but a name of blanks only is refused below.
    value("sendLevel", "send_level", {text, nullptr, name});
    EXPECT_THAT(
        reply(game, "sendLevel", "send_level", {text, picture, rt::Map{{"level_name", " "}}})["error_fields"]
            .list(),
        ElementsAre("level_name"));

    // The second rating by the same player replaces the first, leaving one row. Zero is a real
    // rating and must be stored as such.
    for (const int rate : {5, 0}) value("rateLevel", "rate_level", {idIn(address), rate});
    EXPECT_THAT(column(portal.query("SELECT rate FROM ratings"), "rate"), ElementsAre(0));

    const std::string page = fetch(value("sendGallery", "send_gallery", {picture})["url"].toString()).body;
    const rt::Value stored =
        portal.query("SELECT picture FROM shared_items WHERE kind = 'gallery'").at(0)["picture"];
    EXPECT_THAT(page, HasSubstr("/files/" + stored.toString()));
    EXPECT_EQ(fetch("/files/" + stored.toString()).body, rt::asText(picture));
}

TEST_F(RoundTripTest, ASavedAvatarBecomesThePlayersAndOnlyItsOwnerReplacesIt) {
    // The picture sent is larger than any avatar size, and each size must come back in its own
    // dimensions.
    const auto save = [&](rt::Value id, const char* text) {
        return value("saveAvatar", "save_avatar", {id, text, png(516, 330)})["avatar_id"];
    };
    signIn("Ann");
    const rt::Value before = bySession()["value"]["user_profile"]["avatar"];
    // An empty id asks for a new avatar, whose pictures get new addresses.
    const rt::Value id = save("", "first");
    const rt::Value after = bySession()["value"]["user_profile"]["avatar"];
    for (const char* size : {"40x40", "160x160", "160x280"}) {
        EXPECT_NE(after[size], before[size]);
        EXPECT_EQ(pictureSize(after[size]), size);
    }
    // The owner's save keeps the id. Bob's save under Ann's id gets an id of its own, and Ann's
    // text stays "second".
    EXPECT_EQ(save(id, "second"), id);
    signIn("Bob");
    EXPECT_NE(save(id, "third"), id);
    EXPECT_EQ(value("getAvatar", "get_avatar", {id}), "second");
}

TEST_F(RoundTripTest, AMessageToFriendsIsCheckedAndRecorded) {
    const auto wrongFields = [&](const char* name, const char* email, const char* friends) {
        const rt::Map fields{
            {"user_name", name}, {"user_email", email}, {"friend_emails", friends}, {"user_message", "Hi"}};
        return reply(game, "sendUrlToFriends", "send_url_to_freinds",
                     {portal.address(), fields})["error_fields"]
            .list();
    };
    EXPECT_THAT(wrongFields("", "", ""), ElementsAre("user_name", "user_email", "friend_emails"));
    // One bad address spoils the whole list, while the trailing comma in the next case is
    // accepted.
    EXPECT_THAT(wrongFields("Ann", "ann@a.example", "bob@b.example, carl"), ElementsAre("friend_emails"));
    EXPECT_THAT(wrongFields("Ann", "ann@a.example", "bob@b.example, carl@c.example,"), IsEmpty());
    // A single row shows that the two refused messages were not recorded.
    EXPECT_THAT(column(portal.query("SELECT * FROM messages"), "text"), ElementsAre("Hi"));
}

}  // namespace
