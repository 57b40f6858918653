/*
 * Boots the fixture game under varied conditions and checks what appears, what is logged and in
 * which order things are built. Start-up parameters, configuration and library are plain strings
 * that a test edits before boot(), since booting reads them. Afterwards the notes written by the
 * game's models tell whether a screen was built and run. Two tests also wrap each turn of the
 * runtime to see what was ready before and after it.
 */
#include <set>

#include "api/localization.h"
#include "framework/core/depositary/depositary.h"
#include "framework/ini_params.h"
#include "runtime/data/compression.h"
#include "runtime/data/digest.h"
#include "runtime/data/settings.h"
#include "runtime/data/text.h"
#include "runtime/display/context_menu.h"
#include "tests/framework/fixture_app.h"

using namespace framework;
using namespace support;
using namespace testing;

namespace {

using Boot = FixtureApp;

class Anywhere : public FixtureApp, public WithParamInterface<std::string> {
protected:
    Anywhere() {
        if (GetParam() == "Browser") headless.playBrowser();
    }
};

TEST_P(Anywhere, PlaysAndFindsItsSharedVariablesAfterARestart) {
    runThenRestart([&] {
        boot();
        EXPECT_THAT(texts(), ElementsAre("Orchard", "Play Game"));
        click("a");
        advance(1000);
        variable("mode").setValue("hard");
        EXPECT_THAT(takeNotes(), ElementsAre("built menu", "ran menu", "built level_2", "level 2, 9 coins",
                                             "ran level_2"));
        // This has to come before takeComplaints, which empties the whole log, INFO lines
        // included.
        EXPECT_THAT(headless.logLines, Contains("INFO >>>Running Screen: 'level_2'"));
        EXPECT_THAT(takeComplaints(), IsEmpty());
    });
    boot();
    // The coins were saved by the first run and come back as text, which add turns into the number
    // 10. The mode was changed to hard as well, but it is not kept and starts again as easy.
    EXPECT_EQ(variable("coins").value(), "9");
    EXPECT_EQ(variable("mode").value(), "easy");
    variable("coins").add(1);
    EXPECT_EQ(variable("coins").value(), 10);
}

TEST_P(Anywhere, ChangesLanguageLive) {
    engine = FakeEngine::install();
    headless.editFacts().engineDigest = rt::sha256Hex({});
    headless.http().reply(rt::settings().assetServer, rt::compress({}));
    headless.modules().instantiate = [this](const rt::Bytes&) { return engine; };
    const auto menu = std::make_shared<rt::ContextMenu>();
    menu->customItems.push_back({"fernquill.example (a.1)"});
    engine->answers["action_get_context_menu"] = menu;
    boot();
    // The framework's core does not exist until the engine reports that it has started.
    EXPECT_EQ(VerimondFramework::core(), nullptr);
    engine->finishStart();
    // A second report must not start the game again, or the notes below would show the menu twice.
    engine->finishStart();
    advance(1000);
    EXPECT_THAT(takeNotes(), ElementsAre("built menu", "ran menu"));
    EXPECT_EQ(menu->customItems[0].caption,
              rt::installed() ? "fernquill.example (a.1)" : "fernquill.example (a.1 f.1.0.5)");

    api::VerimondApi::setLanguage("RUS");
    EXPECT_THAT(texts(), ElementsAre("Сад", "Играть"));
    // Hovering changes the button's look, and the new look must not bring back the old word.
    hover(get("a"));
    EXPECT_THAT(texts(), ElementsAre("Сад", "Играть"));
}

INSTANTIATE_TEST_SUITE_P(Boot, Anywhere, Values("Installed", "Browser"),
                         [](const auto& info) { return info.param; });

// One way for a boot to go wrong, with the outcome expected. The name becomes part of the test's
// name, so it must be unique and hold only letters, digits or underscores.
struct Failure {
    std::string name;
    std::map<std::string, std::string> ini;
    /// Replaced in the configuration.
    std::pair<std::string, std::string> edit;
    std::string message;
    bool gameStarts;
    std::size_t languages;
};

class BootFailure : public FixtureApp, public WithParamInterface<Failure> {};

TEST_P(BootFailure, GivesItsMessageAndOutcome) {
    const Failure& failure = GetParam();
    for (const auto& [name, text] : failure.ini) ini[name] = text;
    config = rt::replaceAll(config, failure.edit.first, failure.edit.second);
    boot();
    EXPECT_THAT(takeComplaints(), Contains(StartsWith(failure.message)));
    EXPECT_EQ(!takeNotes().empty(), failure.gameStarts);
    EXPECT_THAT(api::VerimondApiLocalization::languages(), SizeIs(failure.languages));
}

// The severity does not tell whether the game starts: an unknown resource class logs an ERROR and
// the game still runs. Unusable start-up parameters leave four languages in the API, while a
// broken language list or a missing localization class leaves one.
const Failure FAILURES[] = {
    {"IniParams", {{"name", "<"}}, {}, "ERROR:  Error Ininialize Config.", false, 4},
    {"LanguagesNotJson", {{"languages", "'ENG', 'RUS'"}}, {}, "ERROR:  Error format of : '", true, 1},
    {"LanguagesNoList", {{"languages", "'ENG'"}}, {}, "ERROR:  Error format of : '", true, 1},
    {"ConfigClass", {{"config", "Nope"}}, {}, "ERROR >>>Error Create Customize Game Class 'Nope'", false, 2},
    {"ConfigMalformed",
     {},
     {"</game>", ""},
     "ERROR >>>Error Create Customize Game Class 'fixture.Config'",
     false,
     2},
    {"LocalizationClass",
     {{"localization", "Nope"}},
     {},
     "WARNING >>>Error Create Customize Game Class 'Nope'",
     true,
     1},
    {"ResourceClasses", {}, {"fixture.Library", "Nope"}, "ERROR >>>Error Loading Class 'Nope'", true, 2},
    {"MainClass",
     {{"main_class", "Nope"}},
     {},
     "ERROR >>>Error Create Customize Game Class 'Nope'",
     false,
     2},
    {"DefaultScreen",
     {},
     {"default=", "other="},
     "ERROR >>>Screen didn't found. Check screen name: 'default'",
     false,
     2},
};

INSTANTIATE_TEST_SUITE_P(Boot, BootFailure, ValuesIn(FAILURES),
                         [](const auto& info) { return info.param.name; });

TEST_F(Boot, StopsAtALibraryThatDoesNotLoad) {
    library = "not a bundle";
    boot();
    EXPECT_THAT(takeComplaints(), Contains("ERROR >>>Resource was not loaded successfully 'library'"));
    EXPECT_EQ(VerimondFramework::screens(), nullptr);
}

TEST_F(Boot, BuildsEachListOnATurnOfItsOwnInOrderAndThenStarts) {
    const std::pair<std::string, std::function<bool()>> lists[] = {
        {"medals", [] { return VerimondFramework::medals() != nullptr; }},
        {"leaderboards", [] { return VerimondFramework::leaderboards() != nullptr; }},
        {"variables", [] { return VerimondFramework::variables() != nullptr; }},
        {"gates", [] { return VerimondFramework::gates() != nullptr; }},
        {"screens", [] { return VerimondFramework::screens() != nullptr; }},
    };
    std::vector<std::string> arrivals;
    std::set<std::string> present;
    // The lists are checked after each turn and counted only when first seen. Two lists built in
    // the same turn would be joined into one entry, such as "variables gates", and fail the
    // comparison.
    headless.aroundTurn = [&](const auto& turn) {
        turn();
        std::string arrived;
        for (const auto& [name, built] : lists) {
            if (built() && present.insert(name).second) arrived += (arrived.empty() ? "" : " ") + name;
        }
        if (!arrived.empty()) arrivals.push_back(arrived);
    };
    boot();
    EXPECT_THAT(arrivals, ElementsAre("medals", "leaderboards", "variables", "gates", "screens"));
    EXPECT_THAT(takeNotes(), ElementsAre("built menu", "ran menu"));
}

TEST_F(Boot, ReadsTheFirstScreenAndItsGateAheadOfTheTurnThatShowsThem) {
    // The probe reads a step at most, and only what the boot has left unread.
    const auto read = [] {
        // There are no screens until their list is built, so the probe answers false up to then.
        const auto* screens = VerimondFramework::screens();
        if (!screens) return false;
        const auto& menu = *screens->getDefaultScreen();
        const auto& depositary = *VerimondFramework::depositary();
        return depositary.readAhead(menu.view().depositary()) &&
               depositary.readAhead(menu.gate()->depositary());
    };
    std::optional<bool> readBeforeShown;
    headless.aroundTurn = [&](const auto& turn) {
        // The probe has to run before the turn, since the turn may do the reading itself. Its
        // answer counts only if this same turn puts the first child into the gate container.
        const bool readBefore = !readBeforeShown && read();
        turn();
        const rt::Sprite* gates = VerimondFramework::gate_container();
        if (!readBeforeShown && gates && !gates->children().empty()) readBeforeShown = readBefore;
    };
    boot();
    // An empty optional fails here too, so a screen that never shows cannot pass.
    EXPECT_THAT(readBeforeShown, Optional(true));
    EXPECT_THAT(takeNotes(), ElementsAre("built menu", "ran menu"));
}

TEST_F(Boot, TurnsAndScalesTheContainers) {
    // After a quarter turn the container's y axis runs along the stage's width, so 640 / 320 = 2
    // becomes scaleY and 480 / 480 = 1 becomes scaleX. Moving x to 640 brings the turned content
    // back onto the stage.
    ini["rotation"] = "90";
    ini["width"] = "320";
    boot();
    for (const rt::Sprite* container :
         {VerimondFramework::container(), VerimondFramework::gate_container()}) {
        EXPECT_THAT(
            (std::array{container->rotation(), container->x(), container->scaleX(), container->scaleY()}),
            ElementsAre(90, 640, 1, 2));
    }
}

TEST_F(Boot, StartUpParametersAreTyped) {
    const VerimondFrameworkIniParams params(
        rt::parseXml(R"(<ini_params><debug>true</debug><name type="String">null</name>
        <portal>null</portal><height type="Number">null</height><frame_rate type="Number">30.9</frame_rate></ini_params>)"));
    // The debug element has no type, so its true does not count as a Boolean. Untyped null means
    // no value, but a String keeps the word. A Number turns null into 0, and a missing one is NaN,
    // which an equality check would never match. The frame rate loses its fraction: 30.9 gives 30.
    EXPECT_FALSE(params.debug());
    EXPECT_EQ(params.name(), "null");
    EXPECT_EQ(params.portal(), std::nullopt);
    EXPECT_EQ(params.height(), 0);
    EXPECT_THAT(params.width(), IsNan());
    EXPECT_EQ(params.frame_rate(), 30u);
}

// In debug mode the configuration is read from a file instead of the embedded resource, and
// messages go to a console panel rather than to the log.
class DebugMode : public FixtureApp {
protected:
    DebugMode() {
        ini["debug"] = "true";
        ini["asset_path"] = "first/;second/";
    }

    /// Empty while the console is hidden.
    static std::string console() {
        const auto panel = find("debug_console");
        return panel ? texts(*panel).at(0) : "";
    }
};

TEST_F(DebugMode, LoadsFilesFromTheAssetPathsAndGoesOnWithoutWords) {
    headless.playBrowser("https://games.example/game.wasm");
    // The configuration is served only under the second path and the library only under the first,
    // so both paths have to be searched.
    headless.http().reply("https://games.example/second/config.xml", configuration());
    headless.http().reply("https://games.example/first/library", library);
    library.clear();
    boot();
    // No words file is served, so the title shows its key and ENG is the only language.
    EXPECT_THAT(texts(), ElementsAre("title", "Play Game"));
    EXPECT_THAT(api::VerimondApiLocalization::languages(), ElementsAre("ENG"));

    press(rt::Key::Escape);
    EXPECT_THAT(console(), EndsWith("'library'\n\nINFO >>>Running Screen: 'menu'\n\n"));
    press(rt::Key::Escape);
    EXPECT_EQ(console(), "");
}

TEST_F(DebugMode, StopsWithoutAConfiguration) {
    boot();
    // The console is open here although no key was pressed.
    EXPECT_EQ(console(), "ERROR >>>IO Error loading Config\n\n");
    EXPECT_THAT(takeComplaints(), IsEmpty());
}

TEST_F(DebugMode, StopsAtALibraryThatLacksAnItem) {
    // The library itself is whole, but the configuration now asks it for a class it lacks. Unlike
    // an unknown resource class, this stops the boot.
    headless.packagedFiles["config.xml"] = rt::replaceAll(configuration(), "<item>View", "<item>Gone");
    boot();
    EXPECT_THAT(console(), AllOf(HasSubstr("WARNING >>>Error get Asset Class by getClassByName 'Gone'"),
                                 HasSubstr("ERROR >>>Resource was not loaded successfully 'library'")));
    EXPECT_THAT(takeNotes(), IsEmpty());
    screenshot("debug_console");
}

}  // namespace
