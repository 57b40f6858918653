/*
 * Sends signed calls to a running portal and checks the error code of each answer against the
 * records before and after. The fixture first creates a player, a session and one shared thing of
 * several kinds, so that everyOperation() can build a valid call for each operation. The tests
 * then spoil those calls in one respect at a time: the session, the signature, the site, the
 * number or the type of arguments, or the request around them. Two last tests hold a write
 * transaction open and make an insert fail, to see how reading and writing behave then.
 */
#include <future>

#include "portal/records/records.h"
#include "runtime/data/json.h"
#include "tests/portal/portal_test.h"
#include "tests/support/inflating_png.h"

using namespace support;
using namespace testing;

namespace {

const std::string FRIEND_FIELDS =
    R"({"user_name":"Ann","user_email":"ann@a.example","friend_emails":"b@b.example, c@c.example","user_message":""})";

class GatewayTest : public PortalTest {
protected:
    // Open operations also answer the session "-1"; SignedIn ones must refuse it with error 2.
    enum Access { Open, SignedIn };
    struct Case {
        Access access;
        rt::RemotingCall call;
    };

    // The order counts: Ann must have joined before she can sign in, and the set and the avatar
    // are sent with her session.
    GatewayTest() {
        portal.join(portal.address() + "/go/fernquill/null/portal-registration/?hash=" + LOGIN_HASH, "Ann");
        session = portal.signIn("Ann");
        level = portal.addLevel("Ann", "level text");
        challenge = portal.addChallenge(BOARD, "Bob", 100, "Ann");
        set = ask(gameCall("sendSet", session, {"set text"}))["value"]["url"].toString();
        // Keeps what follows the last slash, so an address ending in "/abc" becomes "abc". Without
        // a slash, rfind gives npos, adding 1 wraps to 0, and nothing is erased.
        set.erase(0, set.rfind('/') + 1);
        avatar = ask(saveAvatar(session))["value"]["avatar_id"].toString();
    }

    // The signature covers the length of the picture and not its bytes: for a face of 10 bytes the
    // signed text ends in "-1face10".
    rt::RemotingCall saveAvatar(const std::string& id, const rt::Bytes& face = png(516, 330)) const {
        return gameCall("sendAvatar", id, {"-1", "face", face}, "-1face" + std::to_string(face.size()));
    }

    /// A sound call of every operation, written out here so that it owes nothing to the engine.
    std::vector<Case> everyOperation(const std::string& id, const std::string& site = "oxtavel",
                                     const std::string& game = GAME_INFO) {
        const std::string password(TestPortal::PASSWORD);
        const std::string login = rt::toJson(rt::Map{{"nickname", "Ann"}, {"password", password}});
        const std::string claim = R"([{"id":")" + MEDAL + R"(","value":1}])";
        const std::string link = "https://a.example/";
        // Puts site, session and game in front of an operation's own arguments, but adds just the
        // site to the signed text. The session is left to the caller because its place varies:
        // getSet signs session then set, while rateLevel signs "5" then session.
        const auto of = [&](const std::string& method, rt::List own, const std::string& signedText) {
            own.insert(own.begin(), {site, id, game});
            return sign("Game." + method, own, site + signedText);
        };
        return {
            {SignedIn, sign("User.getUserProfileBySession", {site, id, game}, site + id)},
            {Open, sign("User.getUserProfileByLogin", {site, game, login}, site + "Ann" + password)},
            {Open, sign("User.getUserProfileByHash", {site, LOGIN_HASH, game}, site + LOGIN_HASH)},
            {Open, of("sendSet", {"set text"}, id)},
            {SignedIn, of("sendGallery", {picture}, id)},
            {SignedIn, of("sendLevel", {"text", picture, R"({"level_name":"Mine"})"}, "text" + id)},
            {SignedIn, of("rateLevel", {level, 5}, "5" + id)},
            {Open, of("sendUrlToFriend", {link, FRIEND_FIELDS}, id + link)},
            {Open, of("getChallenge", {challenge}, id + challenge)},
            {Open, of("getSet", {set}, id + set)},
            {Open, of("getLevel", {level}, id + level)},
            {Open, of("getAvatar", {avatar}, id + avatar)},
            {Open, of("getScore", {nullptr, nullptr, 50}, id)},
            {Open, of("getLeaderBoardInfo", {BOARD}, id + BOARD)},
            {SignedIn,
             of("submitScore", {BOARD, 1500, nullptr, nullptr}, id + BOARD + keyOf(BOARD) + "1500")},
            {SignedIn, of("takeAchivments", {claim}, id + MEDAL + keyOf(MEDAL))},
            {Open, of("getAchivments", {"filter_all"}, id + "filter_all")},
            {SignedIn, of("sendAvatar", {"-1", "face", face}, id + "-1face" + std::to_string(face.size()))},
            {Open, sign("User.userLogout", {site, game, id}, site + id)},
        };
    }

    // As large as the game sends them.
    const rt::Bytes picture = png(640, 480);
    const rt::Bytes face = png(516, 330);
    std::string session, level, challenge, set, avatar;
};

TEST_F(GatewayTest, EveryOperationAcceptsASoundCall) {
    // The logout stands last in the list, since the calls before it need the session that it gives
    // up.
    for (const Case& each : everyOperation(session))
        EXPECT_EQ(ask(each.call)["error"], 0) << each.call.operation;
}

TEST_F(GatewayTest, ASignedOutPlayerIsRefusedOnlyWhereTheGameCanAskThemToSignIn) {
    for (const Case& each : everyOperation("-1")) {
        // Taken anew for each call, because open operations such as sendSet may add records along
        // the way.
        const rt::List before = everything();
        EXPECT_EQ(ask(each.call)["error"], each.access == Open ? 0 : 2) << each.call.operation;
        // An open operation may change the records, so they are compared just for the refused
        // ones.
        EXPECT_TRUE(each.access == Open || everything() == before) << each.call.operation;
    }
}

TEST_F(GatewayTest, AWrongSignatureSiteGameOrNumberOfArgumentsChangesNothing) {
    const rt::List before = everything();
    for (Case each : everyOperation(session)) {
        // The signature is the last argument. This one has the right form but belongs to another
        // text, so the refusal must come from comparing it.
        each.call.arguments.back() = rt::md5Hex("a guess");
        EXPECT_EQ(ask(each.call)["error"], 1) << each.call.operation;
        // With n arguments to begin with, this makes n + 1, and the resize below then leaves n -
        // 1, so one too many and one too few are both tried. Either must end in a fault and not in
        // a numbered error.
        each.call.arguments.emplace_back("one more");
        EXPECT_TRUE(send(client, each.call).isFault) << each.call.operation;
        each.call.arguments.resize(each.call.arguments.size() - 2);
        EXPECT_TRUE(send(client, each.call).isFault) << each.call.operation;
    }
    // These calls are signed for the changed site or game, so the signature holds and the answer
    // must name the real reason: 3 for the site, 4 for game data that is not whole JSON.
    for (const Case& each : everyOperation(session, "elsewhere")) EXPECT_EQ(ask(each.call)["error"], 3);
    for (const Case& each : everyOperation(session, "oxtavel", "{")) EXPECT_EQ(ask(each.call)["error"], 4);
    // An operation name that is not on offer is a fault as well, even when it shares the prefix of
    // a known service.
    EXPECT_TRUE(send(client, {"Default_Models_Amf_Game.dropTables", "/1", {}}).isFault);
    EXPECT_EQ(everything(), before);
}

TEST_F(GatewayTest, EachRefusalHasItsCodeAndChangesNothing) {
    // The key goes into the signed text but is not sent as an argument. A key made for another
    // board therefore gives error 1, although everything that travels looks right.
    const auto submit = [&](const std::string& board, const std::string& key, rt::Value score,
                            rt::Value answers) {
        return gameCall("submitScore", session, {board, score, nullptr, answers},
                        board + key + score.toString());
    };
    const auto claim = [&](const std::string& medal, const std::string& key) {
        return gameCall("takeAchivments", session, {R"([{"id":")" + medal + R"("}])"}, medal + key);
    };
    // This operation and sendLevel sign their own text ahead of the session, as in
    // everyOperation(), so these two calls are put together by hand.
    const auto rate = [&](const std::string& id, int value) {
        return sign("Game.rateLevel", {"oxtavel", session, GAME_INFO, id, value},
                    "oxtavel" + std::to_string(value) + session);
    };
    const auto shareLevel = [&](const rt::Bytes& shown) {
        return sign("Game.sendLevel",
                    {"oxtavel", session, GAME_INFO, "text", shown, R"({"level_name":"Mine"})"},
                    "oxtavel" + std::string("text") + session);
    };
    // Each entry pairs the expected code with a call that is correctly signed, apart from the
    // first two, whose keys belong to another board or medal. The picture cases lie close to the
    // limits: 641 by 480 is one column too wide and 516 by 329 one row short. Others state a
    // fitting size but unpack to far more, up to 7 GiB, and one goes just a single byte over.
    const std::pair<int, rt::RemotingCall> cases[] = {
        {1, submit(BOARD, keyOf("fernquill-board-2"), 10, nullptr)},
        {1, claim(MEDAL, keyOf("fernquill-medal-4"))},
        {5, submit("other", "", 10, nullptr)},
        {5, gameCall("getLeaderBoardInfo", session, {"other"}, "other")},
        {5, gameCall("getScore", session, {"other", nullptr, 50})},
        {7, submit(BOARD, keyOf(BOARD), std::nan(""), nullptr)},
        {7, claim("other", "")},
        {7, rate(level, 6)},
        {7, gameCall("sendGallery", session, {rt::Bytes(picture.begin(), picture.end() - 30)})},
        {7, gameCall("sendGallery", session, {png(641, 480)})},
        {7, shareLevel(png(640, 481))},
        {7, saveAvatar(session, png(516, 329))},
        {7, saveAvatar(session, png(8, 6))},
        {7, saveAvatar(session, inflatingPng(516, 330, rowsSize(4096, 4096)))},
        {7, saveAvatar(session, inflatingPng(516, 330, std::uint64_t{7} << 30))},
        {7, shareLevel(inflatingPng(640, 480, rowsSize(640, 480) + 1))},
        {7, gameCall("sendSet", session, {nullptr})},
        {8, gameCall("getSet", session, {level}, level)},
        {9, gameCall("getLevel", session, {"' OR 1=1 --"}, "' OR 1=1 --")},
        {9, rate(set, 5)},
        {10, gameCall("getAvatar", session, {set}, set)},
        {11, gameCall("getScore", session, {BOARD, "filter_all", 50})},
        {11, gameCall("getAchivments", session, {"filter_top"}, "filter_top")},
        {12, gameCall("getChallenge", session, {"none"}, "none")},
        {12, submit(BOARD, keyOf(BOARD), 10, "none")},
    };
    // Taken after the list is built and before the first call, so one comparison at the end covers
    // all the cases.
    const rt::List before = everything();
    for (const auto& [code, call] : cases) EXPECT_EQ(ask(call)["error"], code) << rt::Value(call.arguments);
    EXPECT_EQ(everything(), before);
}

TEST_F(GatewayTest, ArgumentsOfAnyTypeGetAnAnswer) {
    const rt::List oddities{nullptr, true, -1e308, "", rt::Map{{"id", rt::List{1}}}, rt::Bytes{0xFF}};
    // Replaces one argument at a time, the signature included, by six values of different types.
    // The signature is not renewed, so which code comes back is left open; what counts is a
    // numbered answer in place of a fault or a lost connection.
    for (const Case& each : everyOperation(session)) {
        for (std::size_t at = 0; at < each.call.arguments.size(); ++at) {
            for (const rt::Value& oddity : oddities) {
                rt::RemotingCall call = each.call;
                call.arguments[at] = oddity;
                ASSERT_TRUE(ask(call)["error"].isNumber()) << call.operation << rt::Value(call.arguments);
            }
        }
    }
}

TEST_F(GatewayTest, MalformedAndOversizedRequestsGetAnErrorAndChangeNothing) {
    const rt::RemotingCall sound = gameCall("sendSet", session, {"set text"});
    const std::string two = envelope({sound, sound});
    // Returns 0 when no answer arrived at all, which is how a reset connection appears in the
    // checks below.
    const auto statusOf = [&](const std::string& body, const httplib::Headers& headers = {}) {
        const auto answer = client.Post("/gateway", headers, body, "application/x-amf");
        return answer ? answer->status : 0;
    };
    const rt::List before = everything();
    EXPECT_EQ(statusOf(""), 400);
    EXPECT_EQ(statusOf("<html>"), 400);
    // The envelope is sound up to the cut, so the missing five bytes have to be noticed while
    // reading it.
    EXPECT_EQ(statusOf(two.substr(0, two.size() - 5)), 400);
    EXPECT_EQ(statusOf(envelope(std::vector(17, sound))), 400);
    // The text alone is 9 MiB, which is turned down for its size with 413 and not for its content.
    EXPECT_EQ(statusOf(envelope({gameCall("sendSet", session, {std::string(9 << 20, 'x')})})), 413);
    // These are turned away unread, so the connection may be reset before the status is seen.
    EXPECT_THAT(statusOf(two, {{"Transfer-Encoding", "chunked"}}), AnyOf(411, 0));
    EXPECT_THAT(statusOf(two, {{"Content-Encoding", "gzip"}}), AnyOf(415, 0));
    EXPECT_THAT(statusOf(two, {{"Origin", "https://evil.example"}}), AnyOf(403, 0));
    EXPECT_EQ(everything(), before);
    // Comes after the comparison because it stores sets. It also shows that the body used in the
    // refused requests was sound in itself, and that the portal still answers after them.
    EXPECT_EQ(statusOf(two), 200);
}

TEST_F(GatewayTest, ACallThatOnlyReadsWaitsForNoneThatWrites) {
    // Fewer than the portal has workers, since each of them waits for the records.
    constexpr int EACH = 8;
    // Must be declared outside the block. A future from std::async waits for its task when
    // destroyed, and inside the block that would happen before the transaction ended, on which the
    // tasks are waiting.
    std::vector<std::future<bool>> writers;
    {
        // Holds the right to write until the end of the block, so the sixteen writers started
        // below cannot finish before then.
        const portal::Transaction writing(portal.records());
        for (int count = 0; count < EACH; ++count) {
            writers.push_back(std::async(std::launch::async, [&] {
                httplib::Client own(portal.address());
                return send(own, gameCall("sendGallery", session, {picture})).value["error"] == 0;
            }));
            // The counter is captured by value, since the loop moves on while the task runs and
            // the nicknames must differ.
            writers.push_back(std::async(std::launch::async, [&, count] {
                const httplib::Params form{{"nickname", "Wren " + std::to_string(count)},
                                           {"password", "secret"}};
                const auto answer =
                    httplib::Client(portal.address()).Post("/join", {{"Origin", portal.address()}}, form);
                return answer && answer->status == 200;
            }));
        }
        httplib::Client player(portal.address());
        // An answer within two seconds, while the transaction is still open, means that reading
        // did not queue behind the writers.
        player.set_read_timeout(std::chrono::seconds(2));
        EXPECT_EQ(send(player, gameCall("getScore", session, {nullptr, nullptr, 50})).value["error"], 0);
        EXPECT_TRUE(player.Get("/"));
    }
    // The block has ended and released the records, so each writer must now get through.
    for (auto& writer : writers) EXPECT_TRUE(writer.get());
}

TEST_F(GatewayTest, AFailedWriteIsNoSuccessAndLeavesNothingHalfDone) {
    // A second portal on the same folder gives the test a way into the records that the first one
    // uses.
    portal::LocalPortal other({tempFolder() / "portal"});
    portal::Transaction transaction(other.records());
    transaction.database.query(
        "CREATE TRIGGER full BEFORE INSERT ON shared_items BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    // The trigger has to be committed before the call below, or the first portal's connection
    // would not meet it. From then on each insert into shared_items fails.
    transaction.commit();

    const rt::List before = everything();
    EXPECT_EQ(ask(saveAvatar(session))["error"], 6);
    // Whatever else the call had stored before the failing insert must have been undone with it.
    EXPECT_EQ(everything(), before);
}

}  // namespace
