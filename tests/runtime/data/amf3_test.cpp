/*
 * Checks the AMF3 codec against byte listings. Forms that the encoder itself produces are compared
 * in both directions, and forms from other writers are only decoded. The remaining tests feed
 * damaged or hostile bytes and expect an `Error` whose message names the cause. Several listings
 * depend on the reference tables, where texts, values and traits are numbered from 0 in order of
 * appearance, so inserting an item shifts the later references.
 */
#include "runtime/data/amf3.h"

#include "runtime/data/digest.h"
#include "tests/runtime/data/data_test.h"

using namespace rt;
using support::hex;
using support::repeat;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

struct Case {
    std::string bytes;
    Value value;
};

// Matches the message as well as the type, so that input refused for some other reason fails the
// test. The listing is cut to 60 characters because some run to hundreds of thousands.
void expectRefused(const std::string& listing, const std::string& reason) {
    EXPECT_THAT([&] { decodeAmf3(hex(listing)); }, ThrowsMessage<Error>(HasSubstr(reason)))
        << listing.substr(0, 60);
}

/// The reference to one of the first 64 values.
std::string reference(int position) {
    // The lowest bit is clear for a reference, so the position is doubled: value 5 becomes 0a.
    // Position 63 gives 7e, the last that fits in one byte.
    return toHex(Bytes{static_cast<std::uint8_t>(position * 2)});
}

}  // namespace

TEST(Amf3, ReadsAndWritesBytesWorkedOutByHand) {
    // Used twice in one list below to show that the second use is written as a reference: the list
    // is value 0, the date 1 and this map 2, hence 0a 04.
    const Value shared = Map{{"a", 1}};
    // Integers carry seven bits a byte, with the high bit set while more follow: 128 is 81 00. A
    // fourth byte carries eight, 29 bits in all, so whole numbers outside -268435456 to 268435455
    // are written as doubles.
    const Case cases[] = {
        {"00", {}},
        {"01", nullptr},
        {"02", false},
        {"03", true},
        {"04 7f", 127},
        {"04 81 00", 128},
        {"04 ff 7f", 16383},
        {"04 81 80 00", 16384},
        {"04 ff ff 7f", 2097151},
        {"04 80 c0 80 00", 2097152},
        {"04 bf ff ff ff", 268435455},
        {"04 ff ff ff ff", -1},
        {"04 c0 80 80 00", -268435456},
        {"05 41 b0 00 00 00 00 00 00", 268435456},
        {"05 c1 b0 00 00 01 00 00 00", -268435457},
        {"05 3f e0 00 00 00 00 00 00", 0.5},
        {"05 80 00 00 00 00 00 00 00", -0.0},
        {"06 05 d1 8f", "я"},
        {"08 01 40 8f 40 00 00 00 00 00", Date{1000}},
        {"0c 05 00 ff", Bytes{0, 255}},
        // The empty text takes no place in the table, so "b" is text 1.
        {"09 0b 01 06 03 'a' 06 01 06 03 'b' 06 02 06 00", List{"a", "", "b", "b", "a"}},
        // The second object refers to the traits and the key of the first.
        {"09 05 01 0a 0b 01 03 'a' 04 01 01 0a 01 00 04 02 01", List{Map{{"a", 1}}, Map{{"a", 2}}}},
        // The list is value 0 and the date value 1.
        {"09 07 01 08 01 00 00 00 00 00 00 00 00 0a 0b 01 03 'a' 04 01 01 0a 04",
         List{Date{}, shared, shared}},
        {"0a 1b 01 01 04 01 03 'a' 04 02 01", Map{{"", 1}, {"a", 2}}},
    };
    for (const auto& [bytes, value] : cases) {
        EXPECT_EQ(toHex(encodeAmf3(value)), toHex(hex(bytes))) << value;
        EXPECT_EQ(decodeAmf3(hex(bytes)), value) << bytes;
    }
}

TEST(Amf3, ReadsFormsThatOnlyOtherWritersUse) {
    // Class names are dropped, but still take a place in the text table: the last 06 00 of the
    // first case is "Pt". A list with named items becomes a map, with its plain items under "0"
    // and so on, and dictionary keys become text.
    const Case cases[] = {
        {"09 05 01 0a 23 05 'Pt' 03 'x' 03 'y' 04 01 04 02 0a 01 04 03 06 00",
         List{Map{{"x", 1}, {"y", 2}}, Map{{"x", 3}, {"y", "Pt"}}}},
        {"0a 1b 01 03 'x' 04 01 03 'y' 03 01", Map{{"x", 1}, {"y", true}}},
        {"09 03 03 'k' 04 07 01 06 00", Map{{"k", 7}, {"0", "k"}}},
        {"09 09 01 0b 09 '<a/>' 0b 02 0c 03 07 0c 04", List{"<a/>", "<a/>", Bytes{7}, Bytes{7}}},
        {"0d 05 00 ff ff ff ff 00 00 00 02", List{-1, 2}},
        {"0e 03 01 ff ff ff ff", List{4294967295.0}},
        {"0f 03 00 3f e0 00 00 00 00 00 00", List{0.5}},
        {"10 05 00 03 '*' 06 00 01", List{"*", nullptr}},
        {"11 05 00 04 05 03 0c 03 ff 02", Map{{"5", true}, {"\uFFFD", false}}},
    };
    for (const auto& [bytes, value] : cases) EXPECT_EQ(decodeAmf3(hex(bytes)), value) << bytes;
}

TEST(Amf3, RefusesMalformedBytes) {
    const Bytes whole = encodeAmf3(Map{{"list", List{1.5, "text", Date{1}, Bytes{1, 2}, 70000}}});
    // Tries each proper prefix of a valid encoding, so a cut inside any of these kinds of value
    // must be noticed.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        EXPECT_THROW(decodeAmf3(ByteView(whole).first(size)), Error) << size;
    }
    expectRefused("12", "unknown type");
    expectRefused("06 00", "no text");
    expectRefused("09 00", "no value");
    expectRefused("0a 01", "no traits");
    expectRefused("0a 07 03 'C'", "format of its own");
    expectRefused("06 03 ff", "UTF-8");
    // ff ff ff ff followed by no such amount of data: the count reads as 268435455, and must be
    // refused before anything that size is built.
    expectRefused("09 ff ff ff ff 01 01", "cut short");
    expectRefused("0c ff ff ff ff 01", "too large");
}

TEST(Amf3, RefusesCyclesAndBombs) {
    expectRefused("09 03 01 09 00", "contains itself");
    // Must end in an `Error` at a depth limit, not in an exhausted stack.
    expectRefused(repeat("09 03 01 ", 100000), "too deeply");

    // Forty lists, each holding the one before it twice.
    std::string doubling = "09 53 01 09 01 01";
    // List i holds list i - 1 twice, so the fortieth stands for 2^40 empty lists although the
    // listing is short. The outer list is value 0 and the empty one value 1, which makes
    // `reference(i)` the list just before.
    for (int i = 1; i <= 40; ++i) doubling += " 09 05 01" + repeat(" 09 " + reference(i), 2);
    expectRefused(doubling, "too large");

    // A text of 8191 bytes, named ten thousand times.
    expectRefused("09 81 ff 7f 01 06 ff 7f" + repeat("61", 8191) + repeat("06 00", 10000), "too large");

    // Sixty levels, then sixty more that end in a reference to the first.
    expectRefused("09 05 01" + repeat("09 03 01", 60) + "01" + repeat("09 03 01", 60) + "09 02",
                  "too deeply");

    Value loop = List{};
    loop.push(loop);
    EXPECT_THROW(encodeAmf3(loop), Error);
    // The list holds itself, so its memory would not be released without breaking the loop.
    loop.editList().clear();
}
