/*
 * Checks the dynamic `Value` type, the conversion between numbers and text, and the class
 * registry. Copies of a `Value` share one content, so a change through one is seen through the
 * other. Conversions and loose comparison follow the rules of ECMAScript, also where these are
 * surprising. `Acorn` and `Fern` are two unrelated object types that let casts and class lookups
 * fail by kind.
 */
#include "runtime/data/value.h"

#include <cmath>

#include "runtime/data/class_registry.h"
#include "runtime/data/number_text.h"
#include "tests/runtime/data/data_test.h"

using namespace rt;

namespace {

struct Acorn : Object {
    explicit Acorn(std::string label) : name(std::move(label)) {}
    std::string name;
};

struct Fern : Object {};

}  // namespace

TEST(Value, CopiesShareTheirContentsAndReadsForgive) {
    Value original = Map{{"b", List{1}}, {"a", 2}, {"c", 3}};
    Value copy = original;
    // Replacing `b` keeps its place, while erasing `a` and setting it again moves it to the end.
    // That is why the original prints as b, c, a.
    copy.set("b", "again");
    copy.editMap().erase("a");
    copy.set("a", 4);
    EXPECT_EQ(testing::PrintToString(original), R"({b: "again", c: 3, a: 4})");
    EXPECT_EQ(original["c"], 3);
    // Reading through something missing gives undefined at each step instead of throwing.
    EXPECT_TRUE(original["missing"][3]["deeper"].isUndefined());

    const Value acorn = std::make_shared<Acorn>("oak");
    EXPECT_EQ(acorn.as<Acorn>()->name, "oak");
    EXPECT_EQ(acorn.as<Fern>(), nullptr);
    // An empty pointer becomes null, not an object that later turns out to hold nothing.
    EXPECT_TRUE(Value(std::shared_ptr<Acorn>()).isNull());
}

TEST(Value, ConvertsAndComparesLikeEcma262) {
    EXPECT_EQ(Value(List{1, nullptr, List{"a", true}}).toString(), "1,,a,true");
    EXPECT_EQ(Value(nullptr).toNumber(), 0);
    EXPECT_TRUE(std::isnan(Value().toNumber()));
    EXPECT_EQ(Value("-7.9").toInt(), -7);
    // Whole numbers wrap at 2^32: 4294967297 is 2^32 + 1, which leaves 1.
    EXPECT_EQ(Value(4294967297.0).toInt(), 1);
    for (const Value& value : List{"", 0, NAN, nullptr, Value()}) EXPECT_FALSE(value.toBoolean()) << value;
    // Texts go by length, not by meaning, so "0" is true, and so is an empty list.
    for (const Value& value : List{"0", "false", List{}}) EXPECT_TRUE(value.toBoolean()) << value;

    // Two texts compare as texts, so "1" and "1.0" differ, but a number or boolean turns the other
    // side into a number: "true" becomes NaN and equals nothing. Null equals undefined but not 0.
    // Two maps are equal only if they are the same map.
    const std::tuple<Value, Value, bool> cases[] = {
        {1, "1.0", true},      {"1", "1.0", false},       {true, "1", true},   {true, "true", false},
        {0, "", true},         {nullptr, Value(), true},  {nullptr, 0, false}, {NAN, NAN, false},
        {Map{}, Map{}, false}, {List{1, 2}, "1,2", true},
    };
    for (const auto& [left, right, equal] : cases) {
        EXPECT_EQ(left.looselyEquals(right), equal) << left << " and " << right;
        EXPECT_EQ(right.looselyEquals(left), equal) << right << " and " << left;
    }
}

TEST(NumberText, WritesTheShortestTextThatReadsBack) {
    // Plain digits run from 1e-6 up to just below 1e21, with exponents outside that range. Minus
    // zero loses its sign, and still passes the way back because -0.0 == 0.
    const std::pair<double, std::string> cases[] = {
        {-0.0, "0"},
        {250, "250"},
        {-7.25, "-7.25"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e21, "1e+21"},
        {1e-6, "0.000001"},
        {1.5e-7, "1.5e-7"},
        {1.2e20, "120000000000000000000"},
        {5e-324, "5e-324"},
        {0.00123, "0.00123"},
        {-INFINITY, "-Infinity"},
    };
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(numberToText(number), text);
        EXPECT_EQ(textToNumber(text), number);
    }
    // Kept out of the loop, since NaN is not equal to itself.
    EXPECT_EQ(numberToText(NAN), "NaN");
}

TEST(NumberText, ReadsOnlyWholeNumberTexts) {
    // Blank text is 0, a leading zero does not mean octal, and a number too large becomes
    // infinity.
    const std::pair<std::string, double> cases[] = {
        {" ", 0}, {" +12\n", 12}, {".5", 0.5}, {"5.", 5}, {"0x1F", 31}, {"1e999", INFINITY}, {"010", 10},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(textToNumber(text), number) << text;
    for (const char* text : {"12px", "inf", "nan", "+-1", "-", ".", "0x", "1e", "1 2"}) {
        EXPECT_TRUE(std::isnan(textToNumber(text))) << text;
    }

    // Numbers may follow one another without a separator, as in path data: a sign or a second
    // point starts the next. The `e` is left alone because no exponent digits follow it.
    std::string_view path = "1.5-.5.25em";
    for (const double number : {1.5, -0.5, 0.25}) EXPECT_EQ(takeNumber(path), number);
    EXPECT_EQ(takeNumber(path), std::nullopt);
    EXPECT_EQ(path, "em");

    // Halves go up, towards positive infinity, also below zero.
    EXPECT_EQ(roundHalfUp(-2.5), -2);
    EXPECT_EQ(roundHalfUp(2.5), 3);
    // Adding 0.5 and rounding down would give 1 here, because the sum itself rounds to 1.
    EXPECT_EQ(roundHalfUp(0.49999999999999994), 0);
}

TEST(ClassRegistry, CreatesOnlyKnownClassesOfTheKindAskedFor) {
    registerClass<Acorn, const std::string&>(
        "wood.Acorn", [](const std::string& name) { return std::make_shared<Acorn>(name); });
    EXPECT_EQ(createClass<Acorn>("wood.Acorn", std::string("oak"))->name, "oak");
    // The full name, the kind and the arguments must all match. A mismatch throws, so callers get
    // no null pointer.
    EXPECT_THROW(createClass<Acorn>("Acorn", std::string("oak")), Error);
    EXPECT_THROW(createClass<Fern>("wood.Acorn", std::string("oak")), Error);
    EXPECT_THROW(createClass<Acorn>("wood.Acorn"), Error);
}
