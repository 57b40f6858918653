/*
 * Follows the application's variables through calculation, saving, restoring and the bindings that
 * screens attach to them. Outside a browser the store holds plain names and values; in a browser
 * names are digested and each value is saved with a digest that must match when it is read back.
 * Tests write to or read the same store as the application, and those about restoring start it
 * twice or fill the store before booting.
 */
#include "host/native/native_codecs.h"
#include "runtime/data/codecs.h"
#include "runtime/data/digest.h"
#include "runtime/data/text.h"
#include "tests/framework/fixture_app.h"

using namespace framework;
using namespace support;
using namespace testing;

namespace {

/// The platform's own, counting the MD5 digests asked of it: a browser makes each in a call to the page.
class CountedDigests final : public rt::Codecs {
public:
    void parseXml(std::string_view text, rt::XmlBuilder& builder) const override {
        native_->parseXml(text, builder);
    }
    rt::Bytes compress(rt::ByteView bytes) const override { return native_->compress(bytes); }
    rt::Bytes decompress(rt::ByteView bytes, std::size_t maxSize) const override {
        return native_->decompress(bytes, maxSize);
    }
    rt::Bytes md5(rt::ByteView bytes) const override {
        ++md5s;
        return native_->md5(bytes);
    }
    rt::Bytes sha256(rt::ByteView bytes) const override { return native_->sha256(bytes); }
    rt::Bytes secureRandomBytes(std::size_t count) const override {
        return native_->secureRandomBytes(count);
    }

    // Mutable because md5() is const in the interface but has to count.
    mutable int md5s = 0;

private:
    std::unique_ptr<rt::Codecs> native_ = host::makeNativeCodecs();
};

class Variables : public FixtureApp {
protected:
    // The server string is part of every digest, so an entry made here matches only under the same
    // facts.
    std::string digest(const std::string& text) { return rt::md5Hex(text + headless.facts().serverString); }

    /// What a browser saves for "coins" when `checked` is its value.
    std::string browserEntry(const std::string& value, const std::string& checked) {
        // Even the two field names are digests, each made with the variable's name. Passing a
        // `checked` other than the value gives an entry whose digest does not fit.
        return VerimondFrameworkVariable::cryptObj(
            rt::Map{{digest("valuecoins"), value}, {digest("hashcoins"), digest(checked)}});
    }
    static rt::Store& store() { return rt::Store::open("fixture"); }
};

TEST_F(Variables, AnEditedBrowserEntryResetsAndIsOverwritten) {
    headless.playBrowser();
    const std::string key = digest("so_value_namecoins");
    // A fitting entry restores 77. One changed to 999 under the digest of 77, or one that cannot
    // be read at all, falls back to the initial 5.
    const std::pair<std::string, const char*> cases[] = {
        {browserEntry("77", "77"), "77"}, {browserEntry("999", "77"), "5"}, {"scribble", "5"}};
    for (const auto& [entry, restored] : cases) {
        runThenRestart([&, entry = entry, restored = restored] {
            store().set(key, entry);
            boot();
            EXPECT_EQ(variable("coins").value(), restored);
            // Whatever was found, the store holds a fitting entry after the start.
            EXPECT_EQ(store().get(key), browserEntry(restored, restored));
        });
    }
}

TEST_F(Variables, InABrowserAValueIsDigestedOnlyWhenItChanges) {
    headless.playBrowser();
    boot();
    auto codecs = std::make_unique<CountedDigests>();
    const CountedDigests& counted = *codecs;
    // Installed after booting so that start-up digests are not counted. The reference stays good
    // because moving the pointer does not move the object.
    rt::installCodecs(std::move(codecs));
    auto& coins = variable("coins");
    for (int read = 0; read < 5; ++read) EXPECT_EQ(coins.value(), "5");
    coins.setValue(6);
    coins.setValue(6);
    coins.add(1);
    EXPECT_EQ(coins.value(), 7);
    // One digest for the change to 6 and one for 7; the five reads and the repeated 6 need none.
    EXPECT_EQ(counted.md5s, 2);
}

TEST_F(Variables, OnlyNumbersCalculateAndRefreshForgetsEverything) {
    store().set("so_value_namegone", 1);
    boot();
    // "easy" is not a number, so adding leaves it alone, while coins goes from 5 to 15 to 7.5.
    variable("mode").add(1);
    variable("count").sub(2);
    variable("coins").mult(3);
    variable("coins").div(2);
    EXPECT_EQ(variable("mode").value(), "easy");
    EXPECT_EQ(variable("count").value(), -2);
    EXPECT_EQ(store().get("so_value_namecoins"), 7.5);

    VerimondFramework::variables()->refresh();
    EXPECT_EQ(store().get("so_value_namecoins"), "5");
    // Refreshing also removes entries for names that no variable has.
    EXPECT_TRUE(store().get("so_value_namegone").isUndefined());
}

TEST_F(Variables, AListTooLongForATurnIsMadeOverSeveralAndAllOfItIsRestored) {
    headless.playBrowser();
    config = rt::replaceAll(config, "<variables>", R"(<variables><variable series="'i':[1..3000]">
        <name>many_{i}</name><ini_value>{i}</ini_value><shared>1</shared></variable>)");
    runThenRestart([&] {
        const auto saved = [this](int i) {
            return !store().get(digest("so_value_namemany_" + std::to_string(i))).isUndefined();
        };
        bool partlyMade = false;
        // Looks at the store after every turn. The flag only ever turns on, because the half-made
        // state is gone again once the last variable is saved.
        headless.aroundTurn = [&](const auto& turn) {
            turn();
            partlyMade |= saved(1) && !saved(3000);
        };
        boot();
        // There are no variables to ask for until the list is made, so both starts wait here
        // before using one.
        ASSERT_TRUE(advanceUntil([] { return VerimondFramework::variables() != nullptr; }));
        EXPECT_TRUE(partlyMade);
        variable("many_3000").setValue("changed");
        advance(0);
    });
    boot();
    ASSERT_TRUE(advanceUntil([] { return VerimondFramework::variables() != nullptr; }));
    // The 3000 of the series and the fixture's own three.
    EXPECT_EQ(VerimondFramework::variables()->length(), 3003);
    EXPECT_EQ(variable("many_1").value(), "1");
    EXPECT_EQ(variable("many_3000").value(), "changed");
    EXPECT_EQ(variable("coins").value(), "5");
}

TEST_F(Variables, AFailedSaveWarnsAndKeepsTheValue) {
    boot();
    // Set after booting, so only the save of the new value fails.
    headless.storage().refuseWrites = true;
    variable("coins").setValue(6);
    advance(0);
    EXPECT_EQ(variable("coins").value(), 6);
    EXPECT_THAT(takeComplaints(), Contains(StartsWith("WARNING >>>Variable 'coins'")));
}

TEST_F(Variables, ABindingRunsOnRealChangesWhileItsScreenShows) {
    const auto on = [](const char* sense, const Command& action) {
        return tag("value", tag("sense", sense) + actions({action}));
    };
    const std::string values = on("1", {"note", "one"}) + on("7", {"set_variable", "count", "8"}) +
                               on("8", {"set_variable", "count", "7"});
    addScreen("bound", "", tag("variables", tag("variable", tag("name", "count") + tag("values", values))));
    boot();
    show("bound");
    // Just the first 1 and the last "1" count: the second equals the value already there, and "01"
    // is a change but does not match the sense "1".
    for (const rt::Value& value : rt::List{1, "1", 2, "01", 2, "1"}) variable("count").setValue(value);
    EXPECT_THAT(takeNotes(), ElementsAre("one", "one"));

    // The bindings for 7 and 8 set each other's value, so they would go round forever; the chain
    // is cut with a single complaint.
    variable("count").setValue(7);
    EXPECT_THAT(takeComplaints(), ElementsAre(HasSubstr("without end")));

    show("menu");
    // A real change to a bound value, but the screen that bound it is no longer showing.
    variable("count").setValue(1);
    EXPECT_THAT(takeNotes(), Not(Contains("one")));
}

}  // namespace
