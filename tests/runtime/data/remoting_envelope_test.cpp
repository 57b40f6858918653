/*
 * Checks the remoting envelope, the AMF0 frame that carries calls to a server and the replies to
 * them. Calls and replies are encoded and decoded against the same bytes, while AMF0 values and
 * malformed bodies are only decoded, wrapped by `resultOf` as a single reply. Values after the
 * marker 11 are AMF3, and each argument of a call starts with empty reference tables. The counts
 * and lengths in the listings are worked out by hand, so a change to a body needs its length
 * changed too.
 */
#include "runtime/data/remoting_envelope.h"

#include "tests/runtime/data/data_test.h"

using namespace rt;
using support::hex;
using testing::ElementsAre;
using testing::FieldsAre;

namespace {

// Version 0, no headers and one message. The length ffffffff means unknown, so a test can pass any
// body without counting its bytes.
Bytes resultOf(const std::string& body) {
    return hex("0000 0000 0001 000b '/1/onResult' 0000 ffffffff" + body);
}

}  // namespace

TEST(RemotingEnvelope, EachArgumentHasReferenceTablesOfItsOwn) {
    // As a signed-out avatar save sends its session id and its avatar id. Inside one argument, a repeated
    // string is still a reference.
    const Bytes bytes =
        hex("0003 0000 0002"
            "0003 'S.f' 0002 '/1' 0000001a 0a 00000004"
            " 11 06 05 '-1' 11 06 05 '-1' 11 09 05 01 06 03 'a' 06 00 11 01"
            "0003 'S.g' 0002 '/2' 0000000a 0a 00000001 11 06 05 '-1'");
    // The length 1a is 26 bytes: 5 for the array head, 5 for each "-1", 9 for the inner list and 2
    // for the null.
    const List first{"-1", "-1", List{"a", "a"}, nullptr};
    EXPECT_EQ(encodeRemotingCalls({{"S.f", "/1", first}, {"S.g", "/2", {"-1"}}}), bytes);
    EXPECT_THAT(decodeRemotingCalls(bytes),
                ElementsAre(FieldsAre("S.f", "/1", first), FieldsAre("S.g", "/2", List{"-1"})));

    // What a sender that shares its tables among the arguments makes of the same call.
    const Bytes shared =
        hex("0003 0000 0001 0003 'S.f' 0002 '/1' 0000000f 0a 00000002 11 06 05 '-1' 11 06 00");
    // 06 00 asks for text 0, but the second argument has not defined any text yet.
    EXPECT_THROW(decodeRemotingCalls(shared), Error);
}

TEST(RemotingEnvelope, RepliesAreResultsOrFaults) {
    const Bytes bytes =
        hex("0003 0000 0002"
            "000b '/1/onResult' 0004 'null' 00000003 11 04 05"
            "000b '/2/onStatus' 0004 'null' 00000005 11 06 05 'no'");
    // The flag picks the ending of the target, `/onStatus` for a fault and `/onResult` otherwise,
    // and decoding takes it off again.
    EXPECT_EQ(encodeRemotingReplies({{"/1", false, 5}, {"/2", true, "no"}}), bytes);
    EXPECT_THAT(decodeRemotingReplies(bytes),
                ElementsAre(FieldsAre("/1", false, Value(5)), FieldsAre("/2", true, Value("no"))));
}

TEST(RemotingEnvelope, SkipsHeadersAndDebuggingMessages) {
    // The header's length is unknown, so its value must be read to find where the messages begin.
    // The debugging message is read and dropped. The result claims a length of 0 for a body of two
    // bytes, so stated lengths cannot be relied on.
    const Bytes bytes =
        hex("0000 0001 0001 'h' 00 ffffffff 02 0001 'x' 0002"
            "0010 '/1/onDebugEvents' 0000 00000001 05"
            "000b '/1/onResult' 0000 00000000 01 01");
    EXPECT_THAT(decodeRemotingReplies(bytes), ElementsAre(FieldsAre("/1", false, Value(true))));
}

TEST(RemotingEnvelope, ReadsAmf0Values) {
    // The keyed array (08) becomes a list when its keys run 0, 1 and so on, and a map otherwise.
    // Its count is a mere hint: the case that says 0 still holds `k`. In the last case the list is
    // value 0, so 07 0001 is the empty map.
    const std::pair<std::string, Value> cases[] = {
        {"00 4045000000000000", 42},
        {"02 0002 'hi'", "hi"},
        {"0c 00000002 'hi'", "hi"},
        {"0a 00000003 05 06 01 00", List{nullptr, Value(), false}},
        {"0b 408f400000000000 0000", Date{1000}},
        {"03 0001 'a' 11 04 01 0000 09", Map{{"a", 1}}},
        {"10 0001 'C' 0001 'a' 05 0000 09", Map{{"a", nullptr}}},
        {"08 00000000 0001 'k' 05 0000 09", Map{{"k", nullptr}}},
        {"08 00000002 0001 '0' 05 0001 '1' 01 01 0000 09", List{nullptr, true}},
        {"0a 00000002 03 0000 09 07 0001", List{Map{}, Map{}}},
    };
    for (const auto& [body, value] : cases) {
        // `at` throws if no reply was decoded, where `[0]` would read past the end.
        EXPECT_EQ(decodeRemotingReplies(resultOf(body)).at(0).value, value) << body;
    }
}

TEST(RemotingEnvelope, RefusesMalformedBytes) {
    // Among these are an object without its end marker, a reference to nothing, a list that
    // contains itself, counts far beyond the data, and nesting 100000 deep.
    const std::string bodies[] = {
        "",
        "04",
        "03 0000 05",
        "07 0000",
        "0a 00000001 07 0000",
        "0a ffffffff 05",
        "0c ffffffff 'a'",
        support::repeat("0a 00000001", 100000),
    };
    for (const std::string& body : bodies) {
        EXPECT_THROW(decodeRemotingReplies(resultOf(body)), Error) << body.substr(0, 40);
    }
    // What a proxy may send in place of a reply.
    EXPECT_THROW(decodeRemotingReplies(asBytes("<html>Bad gateway</html>")), Error);
    EXPECT_THROW(decodeRemotingCalls(resultOf("05")), Error);
}
