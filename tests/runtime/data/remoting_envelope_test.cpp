#include "runtime/data/remoting_envelope.h"

#include "tests/runtime/data/data_test.h"

using namespace rt;
using support::hex;
using testing::ElementsAre;
using testing::FieldsAre;

namespace {

Bytes resultOf(const std::string& body) {
    return hex("0000 0000 0001 000b '/1/onResult' 0000 ffffffff" + body);
}

}  // namespace

TEST(RemotingEnvelope, CallsShareTheirTablesWithinAMessageOnly) {
    const Bytes bytes =
        hex("0003 0000 0002"
            "0003 'S.f' 0002 '/1' 0000000e 0a 00000003 11 06 03 'a' 11 06 00 11 01"
            "0003 'S.g' 0002 '/2' 00000009 0a 00000001 11 06 03 'a'");
    const List first{"a", "a", nullptr};
    EXPECT_EQ(encodeRemotingCalls({{"S.f", "/1", first}, {"S.g", "/2", {"a"}}}), bytes);
    EXPECT_THAT(decodeRemotingCalls(bytes),
                ElementsAre(FieldsAre("S.f", "/1", first), FieldsAre("S.g", "/2", List{"a"})));
}

TEST(RemotingEnvelope, RepliesAreResultsOrFaults) {
    const Bytes bytes =
        hex("0003 0000 0002"
            "000b '/1/onResult' 0004 'null' 00000003 11 04 05"
            "000b '/2/onStatus' 0004 'null' 00000005 11 06 05 'no'");
    EXPECT_EQ(encodeRemotingReplies({{"/1", false, 5}, {"/2", true, "no"}}), bytes);
    EXPECT_THAT(decodeRemotingReplies(bytes),
                ElementsAre(FieldsAre("/1", false, Value(5)), FieldsAre("/2", true, Value("no"))));
}

TEST(RemotingEnvelope, SkipsHeadersAndDebuggingMessages) {
    const Bytes bytes =
        hex("0000 0001 0001 'h' 00 ffffffff 02 0001 'x' 0002"
            "0010 '/1/onDebugEvents' 0000 00000001 05"
            "000b '/1/onResult' 0000 00000000 01 01");
    EXPECT_THAT(decodeRemotingReplies(bytes), ElementsAre(FieldsAre("/1", false, Value(true))));
}

TEST(RemotingEnvelope, ReadsAmf0Values) {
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
        EXPECT_EQ(decodeRemotingReplies(resultOf(body)).at(0).value, value) << body;
    }
}

TEST(RemotingEnvelope, RefusesMalformedBytes) {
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
    EXPECT_THROW(decodeRemotingReplies(asBytes("<html>Bad gateway</html>")), Error);
    EXPECT_THROW(decodeRemotingCalls(resultOf("05")), Error);
}
