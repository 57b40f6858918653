/*
 * Checks the text and byte encodings: UTF-8, Base64, digests, compression, packed objects and
 * JSON. Most tests pair known results with a round trip, then go through malformed inputs that
 * have to be refused. The fixture installs the native codecs first, which the digests and
 * compression need.
 */
#include <cmath>

#include "runtime/data/base64.h"
#include "runtime/data/compression.h"
#include "runtime/data/digest.h"
#include "runtime/data/json.h"
#include "runtime/data/packed_object.h"
#include "runtime/data/text.h"
#include "tests/runtime/data/data_test.h"

using namespace rt;
using support::hex;
using Encodings = support::DataTest;

TEST_F(Encodings, Utf8) {
    EXPECT_EQ(toCodePoints("aя♦🦔"), U"aя♦🦔");
    EXPECT_EQ(toUtf8(U"aя♦🦔"), "aя♦🦔");
    // In order: a stray continuation byte, a cut sequence, a letter where a continuation belongs,
    // an overlong zero, a surrogate, a value above U+10FFFF and an impossible first byte.
    for (const char* bad : {"80", "d1", "d1 41", "c0 80", "ed a0 80", "f4 90 80 80", "f8 88 80 80"}) {
        EXPECT_FALSE(isValidUtf8(asText(hex(bad)))) << bad;
    }
    // The broken byte becomes one replacement character and the letter after it survives.
    EXPECT_EQ(toValidUtf8("a\xD1z"), "a\uFFFDz");
    EXPECT_EQ(percentEncode("a-b c/&я"), "a-b%20c%2F%26%D1%8F");
}

TEST_F(Encodings, Base64) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xBE", "+/++"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(encodeBase64(asBytes(plain)), encoded);
        EXPECT_EQ(decodeBase64(encoded), toBytes(plain));
    }
    // Padding that is too short, too long or in the middle, and a character outside the alphabet.
    for (const char* bad : {"Zg=", "Z===", "Zg==Zg==", "Zm9*"}) EXPECT_THROW(decodeBase64(bad), Error) << bad;
}

TEST_F(Encodings, DigestsTakeTheLowByteOfEachUtf16Unit) {
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // The low bytes are 4F, 3E and 94, which are also those of `O`, `>` and U+0094, so both texts
    // hash the same three bytes.
    EXPECT_EQ(md5Hex("я🦔"), md5Hex("O>\u0094"));  // 044F, D83E DD94
    EXPECT_EQ(sha256Hex(asBytes("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(secureRandomHex(16).size(), 32u);
    EXPECT_NE(secureRandomHex(16), secureRandomHex(16));
}

TEST_F(Encodings, InflatingIsCheckedAndBounded) {
    const Bytes zeros(100000);
    Bytes packed = compress(zeros);
    EXPECT_EQ(decompress(packed, zeros.size()), zeros);
    // The limit is inclusive: 100000 bytes fit a limit of 100000 but not one of 99999.
    EXPECT_THROW(decompress(packed, zeros.size() - 1), Error);
    EXPECT_THROW(decompress(ByteView(packed).first(packed.size() - 1)), Error);
    // One flipped bit leaves the length as it was, so the damage has to be found by checking the
    // content.
    packed.back() ^= 1;
    EXPECT_THROW(decompress(packed), Error);
}

TEST_F(Encodings, PackedObjects) {
    const Value five = Map{{"value", 5}};
    // The fixed text pins the format itself; the round trip below would still pass if both
    // directions changed together.
    EXPECT_EQ(uncryptObj("eJzj4mbkLkvMKU1lYWUEAA49Akk="), five);
    EXPECT_EQ(uncryptObj(cryptObj(five)), five);
    // The last text is valid Base64, for "foobar", so it has to fail at a later step.
    for (const char* bad : {"", "not Base64", "Zm9vYmFy"}) EXPECT_THROW(uncryptObj(bad), Error) << bad;
}

TEST_F(Encodings, Json) {
    const std::string text = R"({"z":[1,2.5,1e+21,null],"a":{"q":"\"я\n"},"t":true})";
    // Comparing the text also checks that keys keep their order, `z` before `a`.
    EXPECT_EQ(toJson(parseJson(text)), text);
    EXPECT_EQ(parseJson(R"( ["\u044f", -3.0] )"), Value(List{"я", -3}));
    // An undefined member vanishes from a map, but in a list it becomes null, so that later items
    // keep their positions. NaN becomes null too.
    EXPECT_EQ(toJson(Map{{"gone", Value()}, {"list", List{Value(), NAN, "\xFF"}}}),
              "{\"list\":[null,null,\"\uFFFD\"]}");

    // The text with a zero byte needs its length given, or it would end at the zero and be a valid
    // "1".
    const std::string malformed[] = {
        "",
        "{'a':1}",
        "[1,2",
        "1 2",
        "\"\xFF\"",
        std::string("1\0x", 3),
        std::string(100000, '[') + std::string(100000, ']'),
    };
    for (const std::string& bad : malformed) EXPECT_THROW(parseJson(bad), Error) << bad.substr(0, 20);
}
