/*
 * Runs the two gateways against a scripted server and checks what they send and how each call
 * ends. In the table tests check() stores a session, scripts the reply, lets outcome() make the
 * call and wait for its event, then compares the recorded request with the row. The failure test
 * scripts raw HTTP answers instead and expects a single error event for each. The last two tests
 * need no engine: they read reply codes and records straight from values.
 */
#include "engine/remoting/game_gateway.h"
#include "engine/remoting/user_gateway.h"
#include "engine/structure/structure_achivment.h"
#include "engine/structure/structure_challenge.h"
#include "runtime/data/digest.h"
#include "runtime/data/json.h"
#include "tests/engine/engine_test.h"

namespace {

using namespace engine;
using namespace rt;
using namespace testing;
using rt::Value;

// Rows that pass these bytes expect the same bytes among the sent arguments, not a text form of
// them.
const Value PNG = Bytes{1, 2, 3};

// One row of a table test. The operation is the name the caller uses and the method is the one on
// the wire; they can differ, as when saveAvatar is sent as sendAvatar. The reply type is the event
// that ends the call, with a spelling of its own that must match exactly.
struct Case {
    std::string operation;
    List parameters;
    std::string method;
    std::string replyType;
    // What stands between the leading arguments given to check() and the signature, after the
    // gateway has converted the parameters.
    List arguments;
    /// Computed with another MD5 tool, for the site "oxtavel" and the session "s1".
    std::string signature;
};

class GatewaysTest : public support::EngineTest {
protected:
    void SetUp() override {
        // Comes before boot(), so that the game starts with these settings.
        useGameSettings("<achivments>0</achivments><top_score>0</top_score>");
        boot();
        // Calls carry the game info as JSON text, so the tests compare with the same text, taken
        // once the engine has booted.
        info = toJson(EngineGlobal::game_info().object());
    }

    /// The values of the events of that type with which the gateway ends the call.
    List outcome(RemotingEngineGateway& gateway, std::string_view type, const std::string& operation,
                 const List& parameters = {}) {
        // Declared before the listener, which writes to it by reference, so the listener is
        // destroyed first.
        List values;
        const Subscription listener = gateway.addEventListener<ValueEvent>(
            type, [&](const ValueEvent& event) { values.push_back(event.value); });
        gateway.callOperation(operation, parameters);
        // An answer must come later than the call that asked for it, so that a caller can rely on
        // callOperation() returning first.
        EXPECT_THAT(values, IsEmpty()) << "answered within the call";
        // Stops at the first event, but the whole list is returned, so a second event raised in
        // the same step would fail a test that expects one.
        advanceUntil([&] { return !values.empty(); });
        return values;
    }

    // Takes the leading arguments by value because it completes them into the full expected list.
    void check(RemotingEngineGateway& gateway, const std::string& service, List leading, const Case& call) {
        SCOPED_TRACE(call.operation);
        EngineGlobal::setSessionId("s1");
        // The code 7 is not a success, yet the reply must still arrive under its own event type,
        // with code and value together, and not as a remoting error.
        server.answer(call.method, "payload", 7);
        EXPECT_THAT(outcome(gateway, call.replyType, call.operation, call.parameters),
                    ElementsAre(Map{{"error", 7}, {"value", "payload"}}));

        // The order is leading arguments, the row's own, then the signature. For rateLevel that
        // gives the site, the session, the info, "7", 5 and the digest.
        leading.insert(leading.end(), call.arguments.begin(), call.arguments.end());
        leading.push_back(call.signature);
        EXPECT_EQ(server.calls.back().operation, service + "." + call.method);
        EXPECT_EQ(server.calls.back().arguments, leading);
    }

    std::string info;
};

TEST_F(GatewaysTest, UserCallsHaveTheArgumentsAndSignaturesThatThePortalExpects) {
    // The hash is read from the running engine and later checked only for its form, so its row
    // computes the signature here while the other rows hold fixed digests.
    const std::string hash = EngineGlobal::hash();
    // clang-format off
    const Case cases[] = {
        {"getUserProfileBySession", {}, "getUserProfileBySession", "get_user_profile_by_session",
         {"oxtavel", "s1", info}, "2e67ca0845ecb34e043dfa00eb9ef32e"},
        {"getUserProfileByLogin", {Map{{"nickname", "Їжак"}, {"password", "pa55"}}}, "getUserProfileByLogin", "get_user_profile_by_login",
         {"oxtavel", info, R"({"nickname":"Їжак","password":"pa55"})"}, "f9af0ec384812c21a744d780801ee200"},
        {"userLogout", {}, "userLogout", "user_logout",
         {"oxtavel", info, "s1"}, "6b9c17838e1560bc7896862a435ced5e"},
        {"getUserProfileByHash", {}, "getUserProfileByHash", "get_user_profile_by_hash",
         {"oxtavel", hash, info}, md5Hex("oxtavel" + hash + "fq-getuserprofilebyhash-01234567")},
    };
    // clang-format on
    UserGateway gateway;
    // Nothing is shared in front: these methods place the site, session and info differently, so
    // each row lists them itself.
    for (const Case& call : cases) check(gateway, "Default_Models_Amf_User", {}, call);

    EXPECT_THAT(hash, MatchesRegex("[0-9a-f]{32}"));
    // The info is compared and sent as text, so the order of its keys matters.
    EXPECT_THAT(info, StartsWith(R"({"site_name":"oxtavel","partner_name":"","game_name":"fernquill",)"));
}

// The rows also fix how parameters are converted. getScore without any sends null, null and 50,
// and a count given as "10" is sent as the number 10. submitScore leaves its second parameter out
// of the arguments and turns an empty last one into null. takeAchivments sends its first list as
// JSON and leaves out the second. An empty first parameter of saveAvatar becomes "-1". Both
// getScore rows have the same signature, so it does not depend on the board, filter or count.
TEST_F(GatewaysTest, GameCallsHaveTheArgumentsAndSignaturesThatThePortalExpects) {
    // clang-format off
    const Case cases[] = {
        {"sendSet", {"SET"}, "sendSet", "send_set",
         {"SET"}, "8885f8ac99f7ef5517aa141466a3e498"},
        {"sendGallery", {PNG}, "sendGallery", "send_gallery",
         {PNG}, "1fc38d6d557a99a95d7681c348714042"},
        {"sendLevel", {"LEVEL", PNG, Map{{"level_name", "Oak"}}}, "sendLevel", "send_level",
         {"LEVEL", PNG, R"({"level_name":"Oak"})"}, "d2ec290dc4630c122bdf633a54dda249"},
        {"rateLevel", {"7", 5}, "rateLevel", "rate_level",
         {"7", 5}, "23a32f466afb5fb462064755a6a8c709"},
        {"sendUrlToFriends", {"URL", Map{{"user_name", "Fern"}}}, "sendUrlToFriend", "send_url_to_freinds",
         {"URL", R"({"user_name":"Fern"})"}, "96f935319917a4eb47997450e0afad8a"},
        {"getChallenge", {"7"}, "getChallenge", "get_challenge",
         {"7"}, "ba9ab8c6b11a6fcba42235831e90faad"},
        {"getSet", {"7"}, "getSet", "get_set",
         {"7"}, "ba9ab8c6b11a6fcba42235831e90faad"},
        {"getLevel", {"7"}, "getLevel", "get_level",
         {"7"}, "99f8f27a802744ab657b2621861efa17"},
        {"getAvatar", {"7"}, "getAvatar", "get_avatar",
         {"7"}, "31d069cf5f8173f4986eac9b52b857cb"},
        {"getScore", {}, "getScore", "get_score",
         {nullptr, nullptr, 50}, "0b57a23c3586892e8592fdb355223644"},
        {"getScore", {"b", "filter_weekly", "10"}, "getScore", "get_score",
         {"b", "filter_weekly", 10}, "0b57a23c3586892e8592fdb355223644"},
        {"getLeaderBoardInfo", {"b"}, "getLeaderBoardInfo", "get_leader_board_info",
         {"b"}, "d6fdd0315d912a0b5feff592c9328f76"},
        {"submitScore", {"b", "KEY", 1500, "DATA", "c"}, "submitScore", "submit_score",
         {"b", 1500, "DATA", "c"}, "c8fc1ce8e3d0a93cfbce5b63d1666fd1"},
        {"submitScore", {"b", nullptr, 0.5, nullptr, ""}, "submitScore", "submit_score",
         {"b", 0.5, nullptr, nullptr}, "b728f56201a09fdfbfcb74c8c1f845b7"},
        {"takeAchivments", {List{Map{{"id", "a"}, {"value", 1}}, Map{{"id", "b"}, {"value", 0}}}, List{"K1", "K2"}},
         "takeAchivments", "take_achovments",
         {R"([{"id":"a","value":1},{"id":"b","value":0}])"}, "74fb1885e3c72a23fa96ab59e0e41789"},
        {"getAchivments", {}, "getAchivments", "get_achovments",
         {"filter_all"}, "bbb39681f0e4d99c4dd43006fb1ca4d4"},
        {"saveAvatar", {"", "AVATAR", PNG}, "sendAvatar", "save_avatar",
         {"-1", "AVATAR", PNG}, "bcdb192264377e9e4afe217c95d9a82d"},
    };
    // clang-format on
    GameGateway gateway;
    // Unlike the user calls, all of these start with the site, the session and the info, so the
    // rows leave them out.
    for (const Case& call : cases) check(gateway, "Default_Models_Amf_Game", {"oxtavel", "s1", info}, call);
}

TEST_F(GatewaysTest, ASessionThatWasNeverStoredTravelsAsNullAndIsSignedAsItsText) {
    UserGateway gateway;
    // Calls outcome() directly, because check() would store a session first.
    outcome(gateway, "get_user_profile_by_session", "getUserProfileBySession");
    EXPECT_THAT(server.calls.back().arguments,
                ElementsAre("oxtavel", Value(nullptr), info, "0e2d5e3a0c8318888681516313049a02"));
}

TEST_F(GatewaysTest, EveryTransportFailureEndsInOneError) {
    host::ScriptedHttp& http = headless.http();
    const std::string& address = server.ADDRESS;
    // A complete, successful reply to call "/1". The status 500 and cut short cases reuse it, so
    // that only the status or the missing two bytes can cause the failure.
    const Bytes whole = encodeRemotingReplies({{"/1", false, Map{{"error", 0}}}});
    const std::pair<const char*, std::function<void()>> failures[] = {
        {"refused", [&] { http.fail(address); }},
        {"stalled", [&] { http.stall(address); }},
        {"status 500", [&] { http.handle(address, [&](auto&) {
                                 // The body alone would pass as a success; the status has to
                                 // decide.
                                 return HttpReply{"HTTP 500", whole};
                             }); }},
        {"garbage", [&] { http.reply(address, "<html>Service unavailable</html>"); }},
        {"empty", [&] { http.reply(address, ""); }},
        {"cut short", [&] { http.reply(address, Bytes(whole.begin(), whole.end() - 2)); }},
        {"another call's reply",
         [&] {
             // Well formed, but addressed to "/9", so it must not be taken as the answer to this
             // call.
             http.reply(address, encodeRemotingReplies({{"/9", false, 0}}));
         }},
    };
    for (const auto& [name, script] : failures) {
        script();
        // A new gateway for each case keeps its request the first one, which the replies address
        // as "/1".
        GameGateway gateway;
        EXPECT_THAT(outcome(gateway, "remoting_error", "getScore"), ElementsAre("Error connection_status"))
            << name;
    }

    // The true flag marks a fault sent by the server. It ends in the same event type, but the
    // value is the reply type of the call instead of the connection text.
    http.reply(address, encodeRemotingReplies({{"/1", true, "no such method"}}));
    GameGateway faulted;
    EXPECT_THAT(outcome(faulted, "remoting_error", "getScore"), ElementsAre("get_score"));

    // With an empty address only the number of errors is fixed, not their text.
    GameGateway withoutAddress("");
    EXPECT_THAT(outcome(withoutAddress, "remoting_error", "getScore"), SizeIs(1));
}

TEST_F(GatewaysTest, ThePagesGatewayWinsAndAClosedGatewayStaysSilent) {
    // Set before the gateway is built, and it must win over the address given to the constructor.
    headless.page().passedParameters.set("gateway", "https://other.example/amf");
    GameGateway gateway(server.ADDRESS);
    const Subscription listener = gateway.addEventListener("remoting_error", [] { ADD_FAILURE(); });
    gateway.getScore();
    // The call is still open here. From now on the listener above, which fails the test when it
    // hears an error, must stay silent.
    gateway.clearEvents();
    advanceFrames(2);
    EXPECT_EQ(headless.http().requests.back().url, "https://other.example/amf");
}

TEST(RepliesTest, OnlyAPlainZeroIsSuccess) {
    for (const Value& code : List{0, "0"}) EXPECT_EQ(GameGateway::codeOf(Map{{"error", code}}), 0);
    // Values that a loose conversion would turn into 0, such as false, "" or 0.5, must give -1, or
    // a broken reply would pass as a success.
    for (const Value& code : List{nullptr, "", "oops", false, 0.5, List()}) {
        EXPECT_EQ(GameGateway::codeOf(Map{{"error", code}}), -1) << code;
    }
    EXPECT_EQ(GameGateway::codeOf("remoting_error"), -1);
}

TEST(RepliesTest, RecordsReadWhatIsThereAndNeverFail) {
    const StructureChallenge challenge(parseJson(R"({"challenge_id": 4, "id": "b", "challenge_players": [
        {"user_profile": {"nickname": "Fern", "level": 3, "avatar": {"40x40": "small"}}}, {}]})"));
    // The empty second entry is kept as a player whose fields are empty texts.
    const std::vector<StructureProfile> players = challenge.players();
    EXPECT_EQ(challenge.challenge_id(), "4");
    ASSERT_THAT(players, SizeIs(2));
    EXPECT_THAT((List{players[0].nickname(), players[0].level(), players[0].avatar_40x40(),
                      players[0].email(), players[1].nickname(), players[1].avatar_160x160()}),
                ElementsAre("Fern", "3", "small", "", "", ""));
    EXPECT_THAT(StructureChallenge(Map{{"challenge_players", "none"}}).players(), IsEmpty());
    // A missing challenge_id gives no value, unlike the profile fields, which give an empty text.
    EXPECT_EQ(StructureChallenge(Map()).challenge_id(), std::nullopt);

    // Numbers and texts are converted both ways: points 10 reads as "10" and taken "1" as 1. The
    // "show" of 1 and the "value" of 9 do not come through; both getters give 0.
    const StructureAchivment medal(parseJson(R"({"id": "m", "points": 10, "taken": "1", "show": 1, "value": 9,
        "friend": {"user_profile": {"nickname": "Moss"}}})"));
    EXPECT_THAT(
        (List{medal.point(), medal.taken(), medal.showed(), medal.value(), medal.friendProfile().nickname()}),
        ElementsAre("10", 1, 0, 0, "Moss"));
}

}  // namespace
