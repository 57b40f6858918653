/*
 * Expands the shorthand of the application's XML: ranges into lists, series into repeated
 * elements, and names in braces into values. A range is opened first, then each entry of the
 * series gives one copy of its element with the names filled in. Tests that read {coins} boot
 * first, because the value comes from the running application's variables.
 */
#include "framework/core/structure/translator.h"
#include "tests/framework/fixture_app.h"

using namespace framework;
using namespace support;
using namespace testing;

namespace {

using Templating = FixtureApp;

// Reads a single param with the given series and returns the text of each copy, so an empty result
// means that no copy was made.
std::vector<std::string> paramsOf(const std::string& series, const std::string& text) {
    const VerimondFrameworkParamsStructureManager list(
        rt::parseXml(tag("params", "<param series=\"" + series + "\">" + text + "</param>")));
    std::vector<std::string> params;
    for (const auto& param : list.items()) params.push_back(param->param());
    return params;
}

TEST_F(Templating, Ranges) {
    // Whole numbers count up or down by one and keep a common prefix such as 'a'. Ends that cannot
    // be counted, or lie too far apart, are just joined by a comma: "01..03" gives "01,03". Equal
    // ends both stay, and a fractional end follows the last whole step.
    const std::pair<const char*, const char*> cases[] = {
        {"'index':[1..5]", "'index':[1,2,3,4,5]"},
        {"['a1'..'a4']", "['a1','a2','a3','a4']"},
        {"[1..3,7..9]", "[1,2,3,7,8,9]"},
        {"5..2", "5,4,3,2"},
        {"3..4", "3,4"},
        {"3..3", "3,3"},
        {"x..y", "x,y"},
        {"01..03", "01,03"},
        {"[1 .. 3]", "[1 , 3]"},
        {"1..2.5", "1,2,2.5"},
        {"-3..-1", "-3,-2,-1"},
        {"'a':[1..3], 'b':[6..4]", "'a':[1,2,3], 'b':[6,5,4]"},
        {"1..Infinity", "1,Infinity"},
        {"1..99999999999", "1,99999999999"},
        {"a: b. c", "a: b. c"},
    };
    for (const auto& [text, expanded] : cases) EXPECT_EQ(Translator::getStringWithSequence(text), expanded);
}

TEST_F(Templating, Series) {
    boot();
    // The three entries of 'index' make three copies, and 'v' runs out after the first, leaving
    // "null". An empty list or a bare 7 makes no copies, while an empty series leaves the one
    // param as written.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"'v':[120,60]", {"120", "60"}},
        {"'v':['a b']", {"a b"}},
        {"'v':[[1,2]]", {"[1,2]"}},
        {"'v':[['x','y']]", {R"(["x","y"])"}},
        {"'index':[1,2,3], 'v':[5]", {"5", "null", "null"}},
        {"'v':[1..{coins}]", {"1", "2", "3", "4", "5"}},
        {"'v':[]", {}},
        {"'v':7", {}},
        {"", {"{v}"}},
    };
    for (const auto& [series, texts] : cases) EXPECT_EQ(paramsOf(series, "{v}"), texts) << series;
    EXPECT_THAT(takeComplaints(), IsEmpty());

    // A series that cannot be read counts as none: the param stays once, with its braces, and a
    // warning is logged.
    EXPECT_THAT(paramsOf("'v':[1,2", "{v}"), ElementsAre("{v}"));
    EXPECT_THAT(takeComplaints(), ElementsAre("WARNING >>>Error format of : ''v':[1,2'. Check right format"));
}

TEST_F(Templating, NestedSeriesMultiplyAndTheOuterNameWins) {
    const VerimondFrameworkScreenStructureManager list(
        rt::parseXml(R"(<screens><screen series="'i':[1,2]"><name>s{i}</name><view><buttons>
        <button series="'j':[1,2,3], 'i':[7,8,9]"><instance_name>b{i}{j}</instance_name></button></buttons></view></screen></screens>)"));
    ASSERT_EQ(list.length(), 2u);
    const auto& buttons = list.getScreenByName("s2")->view().buttons();
    // The outer i is 2 in this screen and beats the inner 7, 8 and 9; the third j gives the 3.
    EXPECT_EQ(buttons.geButtonByIndex(2)->instance_name(), "b23");
    EXPECT_EQ(buttons.geButtonByIndex(3), nullptr);
}

TEST_F(Templating, KeptTextsKeepTheirFirstValueAndOthersFollowTheVariable) {
    boot();
    const auto button = Structure::create<VerimondFrameworkButtonStructure>(
        rt::parseXml("<button><text>{coins}</text><value>{coins}</value><enabled>{coins}</"
                     "enabled><selected>true</selected></button>"));
    EXPECT_EQ(button->text(), "5");
    EXPECT_TRUE(button->enabled());
    variable("coins").setValue(0);
    EXPECT_EQ(button->text(), "5");
    EXPECT_EQ(button->value(), "0");
    EXPECT_FALSE(button->enabled());
    // The word "true" does not switch a flag on, whereas the "5" above did. A missing flag such as
    // visible takes its default.
    EXPECT_FALSE(button->selected());
    EXPECT_TRUE(button->visible());
}

}  // namespace
