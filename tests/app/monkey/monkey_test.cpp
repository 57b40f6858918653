// FERNQUILL_MONKEY_SEED replaces the usual seeds with one other, FERNQUILL_MONKEY_EVENTS sets the length of a
// run, and FERNQUILL_TRACE prints each event. The layers keep statics, so run one test to a process, as ctest
// does.

#include "tests/app/monkey/monkey_test.h"

#include <cstdlib>

#include "engine/engine.h"
#include "engine/engine_global.h"
#include "engine/register.h"
#include "framework/core/model/control_model.h"
#include "game/model/services.h"
#include "game/start.h"
#include "host/native/files.h"
#include "runtime/data/class_registry.h"
#include "runtime/data/compression.h"
#include "runtime/data/digest.h"

namespace support {
namespace {

// Four rounds, so the way back to the main menu is tested four times in a usual run.
constexpr unsigned USUAL_EVENTS = 2000;
/// After each round the monkey must find its way back to the main menu.
constexpr unsigned ROUND = 500;

// Unset gives nullopt. Text that does not begin with a number, the empty one included, makes
// std::stoul throw rather than fall back to the default.
std::optional<unsigned> fromEnvironment(const char* name) {
    const char* text = std::getenv(name);
    return text ? std::optional<unsigned>(std::stoul(text)) : std::nullopt;
}

std::vector<unsigned> seeds() {
    const auto chosen = fromEnvironment("FERNQUILL_MONKEY_SEED");
    return chosen ? std::vector{*chosen} : std::vector{1u, 2u, 3u};
}

}  // namespace

void MonkeyTest::install() {
    headless.packagedFiles["xml/default.xml"] = rt::asText(host::readFile(PACKAGED_SETTINGS).value());
}

// Like install, this has to come before run, which starts the game.
void MonkeyTest::embedInPage() {
    const rt::Bytes code = rt::toBytes("the engine's module");
    headless.playBrowser("https://www.oxtavel.example/fernquill.wasm", "https://www.oxtavel.example/");
    // The digest is that of the plain bytes, while the reply below carries them compressed.
    headless.editFacts().engineDigest = rt::sha256Hex(code);
    headless.http().reply(rt::settings().assetServer + "/api/engine/", rt::compress(code), 200);
    // The module's bytes are never run: whatever they hold, the result is the engine class
    // compiled into this test.
    headless.modules().instantiate = [](auto&) { return rt::createClass<api::PortalEngine>("Engine"); };

    host::ScriptedPage& page = headless.page();
    // Each item is tossed for by itself, so the page may name none, some or all of them at once.
    for (const auto& [name, id] : portal_.sharedItems) {
        if (dice_.oneIn(2)) page.passedParameters.set(name, id);
    }
    // The dice are rolled at each call, so the page may give a good session id once and nonsense
    // the next time.
    page.functions["Profile.getSessionID"] = [this](auto&) {
        return dice_.oneIn(2) ? portal_.signIn() : dice_.awkwardValue();
    };
    for (const char* name : {"Profile.selectLink", "Profile.checkGlobalSession"})
        page.functions[name] = [this](auto&) { return dice_.awkwardValue(); };
}

void MonkeyTest::run() {
    headless.shell().paper = rt::Paper{60, 84, 52, 77};
    engine::registerEngine();
    game::start();

    const unsigned events = fromEnvironment("FERNQUILL_MONKEY_EVENTS").value_or(USUAL_EVENTS);
    // A failed ASSERT in returnToMainMenu leaves only that function, so the loop has to look at
    // HasFailure itself to stop.
    for (unsigned event = 1; event <= events && !HasFailure(); ++event) {
        SCOPED_TRACE("event " + std::to_string(event));
        actOnce();
        // With 1200 events the way back is checked after events 500, 1000 and 1200.
        if (event % ROUND != 0 && event != events) continue;
        returnToMainMenu();
        // Short modes, or it would never see a result.
        game::setVariable("amount_levels", dice_.pick({1, 2, 9}));
        for (const char* mode : {"1", "2", "3"})
            game::setVariable(std::string("amount_to_win_") + mode, dice_.pick({1, 2, 5}));
    }
}

void MonkeyTest::returnToMainMenu() {
    // These lines undo what habits may have left behind: an inactive program, an odd size, a held
    // pointer, an open menu.
    headless.runtime().setActive(true);
    headless.resize({});
    headless.input().pointerCancel();
    headless.input().closeContextMenu();
    hover({320, 470});
    // At most 200 rounds of 700 ms, or 140 seconds of virtual time, with no more than one click in
    // each.
    for (int tries = 0; tries < 200 && !atMainMenu(); ++tries) {
        advance(700);
        for (const char* name : {"btn_close", "btn_ok", "btn_menu", "btn_play"}) {
            const auto button = find(name);
            // The menu is asked about again because the 700 ms may have led to it, and a click on
            // btn_play would then leave it. A covered button is passed over in favour of the next
            // name.
            if (atMainMenu() || !button || !takesPointerAt(*button, aimAt(*button))) continue;
            click(*button);
            break;
        }
    }
    ASSERT_TRUE(atMainMenu()) << "Stuck among:\n" << describeTree(rt::stage());
}

bool MonkeyTest::atMainMenu() const {
    // Finding the help button is not enough: no modal may be open, nothing may cover the button,
    // and the screen must be running rather than still on its way in or out.
    const auto help = find("btn_help");
    const auto screen = framework::VerimondFrameworkScreenControlModel::instance().current_screen_model();
    return help && !engine::EngineGlobal::engine().modal() && takesPointerAt(*help, aimAt(*help)) &&
           screen->status() == framework::VerimondFrameworkScreenModel::RUNNING;
}

TEST_P(MonkeyTest, CannotBreakTheInstalledGame) {
    install();
    run();
}

TEST_P(MonkeyTest, CannotBreakTheGameInAPage) {
    embedInPage();
    run();
}

INSTANTIATE_TEST_SUITE_P(, MonkeyTest, testing::ValuesIn(seeds()), testing::PrintToStringParamName());

}  // namespace support
