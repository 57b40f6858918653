// FERNQUILL_MONKEY_SEED replaces the usual seeds with one other, FERNQUILL_MONKEY_EVENTS sets the length of a
// run, and FERNQUILL_TRACE prints each event. The layers keep statics, so run one test to a process, as ctest
// does.

#include <cstdlib>

#include "api/api.h"
#include "api/extended.h"
#include "api/global.h"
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
#include "tests/app/monkey/commands.h"
#include "tests/app/monkey/unreliable_portal.h"
#include "tests/player/player.h"
#include "tests/support/headless_test.h"

namespace {

using namespace support;
using namespace testing;
using api::VerimondApi;
using Objects = std::vector<std::shared_ptr<rt::DisplayObject>>;

constexpr unsigned USUAL_EVENTS = 2000;
/// After each round the monkey must find its way back to the main menu.
constexpr unsigned ROUND = 500;
constexpr rt::Viewport SMALL{160, 120, 0.25};

std::optional<unsigned> fromEnvironment(const char* name) {
    const char* text = std::getenv(name);
    return text ? std::optional<unsigned>(std::stoul(text)) : std::nullopt;
}

std::vector<unsigned> seeds() {
    const auto chosen = fromEnvironment("FERNQUILL_MONKEY_SEED");
    return chosen ? std::vector{*chosen} : std::vector{1u, 2u, 3u};
}

bool takesPointerAt(const rt::DisplayObject& object, rt::Point point) {
    const rt::DisplayObject* at = rt::stage().pointerTarget(point);
    while (at && at != &object) at = at->parent();
    return at != nullptr;
}

/// The whole program in the hands of someone who does anything at any time.
class MonkeyTest : public HeadlessTest, public WithParamInterface<unsigned> {
protected:
    void install();
    void embedInPage();
    void run();

private:
    struct Habit {
        std::string_view name;
        int weight;
        void (MonkeyTest::*act)();
    };

    void actOnce();
    void returnToMainMenu();
    bool atMainMenu() const;

    rt::Point anyPoint();
    /// On a button or field that nothing covers, if a few tries find one.
    rt::Point anyControl();

    void clickControl() { click(anyControl()); }
    void clickAnywhere() { click(anyPoint()); }
    void clickDifferences();
    void dragSomething();
    void halfGesture();
    void useContextMenu();
    void visitTopPanel();
    void pressKey();
    void typeText() { type(dice_.awkwardText()); }
    void fillInForm();
    void resize() {
        headless.resize(dice_.pick<rt::Viewport>({{}, {}, SMALL, {1, 1}, {390, 844, 0.6}, {2560, 1080, 2}}));
    }
    void paint();
    void changeSurroundings();
    void changeLanguage();
    void pause() { VerimondApi::pause(); }
    void signInElsewhere();
    void sendCommand();
    void wait() { advance(dice_.oneIn(100) ? 16'000 : dice_.pick({1, 30, 100, 300, 600, 1100})); }

    Dice dice_{GetParam()};
    UnreliablePortal portal_{headless.http(), dice_};
    Player player_{headless};
};

void MonkeyTest::install() {
    headless.packagedFiles["xml/default.xml"] = rt::asText(host::readFile(PACKAGED_SETTINGS).value());
}

void MonkeyTest::embedInPage() {
    const rt::Bytes code = rt::toBytes("the engine's module");
    headless.playBrowser("https://www.oxtavel.example/fernquill.wasm", "https://www.oxtavel.example/");
    headless.editFacts().engineDigest = rt::sha256Hex(code);
    headless.http().reply(rt::settings().assetServer + "/api/engine/", rt::compress(code), 200);
    headless.modules().instantiate = [](auto&) { return rt::createClass<api::PortalEngine>("Engine"); };

    host::ScriptedPage& page = headless.page();
    for (const auto& [name, id] : portal_.sharedItems) {
        if (dice_.oneIn(2)) page.passedParameters.set(name, id);
    }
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
    for (unsigned event = 1; event <= events && !HasFailure(); ++event) {
        SCOPED_TRACE("event " + std::to_string(event));
        actOnce();
        if (event % ROUND != 0 && event != events) continue;
        returnToMainMenu();
        // Short modes, or it would never see a result.
        game::setVariable("amount_levels", dice_.pick({1, 2, 9}));
        for (const char* mode : {"1", "2", "3"})
            game::setVariable(std::string("amount_to_win_") + mode, dice_.pick({1, 2, 5}));
    }
}

void MonkeyTest::actOnce() {
    static constexpr Habit HABITS[] = {
        {"clicks a control", 30, &MonkeyTest::clickControl},
        {"clicks anywhere", 10, &MonkeyTest::clickAnywhere},
        {"clicks differences", 45, &MonkeyTest::clickDifferences},
        {"drags", 6, &MonkeyTest::dragSomething},
        {"makes half a gesture", 10, &MonkeyTest::halfGesture},
        {"right-clicks", 2, &MonkeyTest::useContextMenu},
        {"visits the top panel", 2, &MonkeyTest::visitTopPanel},
        {"presses a key", 14, &MonkeyTest::pressKey},
        {"types", 6, &MonkeyTest::typeText},
        {"fills in a form", 6, &MonkeyTest::fillInForm},
        {"resizes", 4, &MonkeyTest::resize},
        {"paints", 1, &MonkeyTest::paint},
        {"changes the surroundings", 4, &MonkeyTest::changeSurroundings},
        {"changes the language", 3, &MonkeyTest::changeLanguage},
        {"pauses", 1, &MonkeyTest::pause},
        {"signs in elsewhere", 2, &MonkeyTest::signInElsewhere},
        {"sends a command", 14, &MonkeyTest::sendCommand},
        {"waits", 46, &MonkeyTest::wait},
    };
    static const auto lots = [] {
        std::vector<Habit> all;
        for (const Habit& habit : HABITS) all.insert(all.end(), habit.weight, habit);
        return all;
    }();

    const Habit habit = dice_.pick(lots);
    rt::trace("The monkey " + std::string(habit.name));
    (this->*habit.act)();
    advance(0);
}

void MonkeyTest::returnToMainMenu() {
    headless.runtime().setActive(true);
    headless.resize({});
    headless.input().pointerCancel();
    headless.input().closeContextMenu();
    hover({320, 470});
    for (int tries = 0; tries < 200 && !atMainMenu(); ++tries) {
        advance(700);
        for (const char* name : {"btn_close", "btn_ok", "btn_menu", "btn_play"}) {
            const auto button = find(name);
            if (atMainMenu() || !button || !takesPointerAt(*button, aimAt(*button))) continue;
            click(*button);
            break;
        }
    }
    ASSERT_TRUE(atMainMenu()) << "Stuck among:\n" << describeTree(rt::stage());
}

bool MonkeyTest::atMainMenu() const {
    const auto help = find("btn_help");
    const auto screen = framework::VerimondFrameworkScreenControlModel::instance().current_screen_model();
    return help && !engine::EngineGlobal::engine().modal() && takesPointerAt(*help, aimAt(*help)) &&
           screen->status() == framework::VerimondFrameworkScreenModel::RUNNING;
}

rt::Point MonkeyTest::anyPoint() {
    return {dice_.between(-20, rt::stage().stageWidth() + 20),
            dice_.between(-20, rt::stage().stageHeight() + 20)};
}

rt::Point MonkeyTest::anyControl() {
    Objects controls = visibleDescendants(rt::stage());
    std::erase_if(controls, [](const auto& object) { return object->cursor() == rt::Cursor::Arrow; });
    for (int tries = 0; tries < 8 && !controls.empty(); ++tries) {
        const auto control = dice_.pick(controls);
        const rt::Point point = control->boundsIn(rt::stage()).center();
        if (takesPointerAt(*control, point)) return point;
    }
    return anyPoint();
}

void MonkeyTest::clickDifferences() {
    for (auto left = 1 + dice_.below(5); left > 0; --left) {
        // A challenge's form has a "p1" and a "p2" of its own.
        if (!player_.view() || !player_.view()->getChildByName("tf_diff") || find("vs"))
            return clickControl();
        const auto points = player_.differences(dice_.pick({"p1", "p2"}));
        if (!points.empty()) click(dice_.pick(points));
        advance(dice_.pick({0, 500, 500, 1000}));
    }
}

// Not `drag`, which waits for frames: a program in the background has none.
void MonkeyTest::dragSomething() {
    pointerDown(dice_.oneIn(3) ? anyPoint() : anyControl());
    hover(anyPoint());
    advance(40);
    pointerUp(anyPoint());
}

void MonkeyTest::halfGesture() {
    switch (dice_.below(5)) {
        case 0: return pointerDown(anyControl());
        case 1: return pointerUp(anyControl());
        case 2: return headless.input().pointerLeave();
        case 3: return headless.input().pointerCancel();
        default: return hover(anyControl());
    }
}

void MonkeyTest::useContextMenu() {
    rightClick(anyPoint());
    const rt::DisplayObject* menu = headless.input().overlay();
    if (!menu || dice_.oneIn(3)) return;
    const rt::Rect area = menu->boundsInParent();
    const rt::Point device{area.center().x, area.y + dice_.between(0, area.height)};
    click(rt::stage().deviceMatrix().inverted().map(device));
}

void MonkeyTest::visitTopPanel() {
    hover({rt::stage().stageWidth() / 2, 8});
    advance(600);
    click({dice_.between(0, rt::stage().stageWidth()), 20});
}

void MonkeyTest::pressKey() {
    using enum rt::Key;
    press({dice_.pick({Backspace, Tab, Enter, Escape, End, Home, Left, Up, Right, Down, Delete, A, C, X}),
           dice_.oneIn(3), dice_.oneIn(3)});
}

void MonkeyTest::fillInForm() {
    for (const auto& field : visibleOfType<rt::TextField>(rt::stage())) {
        if (!field->editable()) continue;
        const std::string name = field->parent()->name();
        click(field->boundsIn(rt::stage()).center());
        press({.key = rt::Key::A, .control = true});
        type(name == "f_nickname"   ? UnreliablePortal::NICKNAME
             : name == "f_password" ? UnreliablePortal::PASSWORD
                                    : "wren@wood.example");
    }
}

void MonkeyTest::paint() {
    headless.resize(SMALL);
    headless.paint();
    advance(40);
    headless.paint();
}

void MonkeyTest::changeSurroundings() {
    headless.runtime().setActive(!dice_.oneIn(5));
    headless.storage().refuseWrites = dice_.oneIn(5);
    headless.shell().refuseSaving = dice_.oneIn(5);
    if (dice_.oneIn(3)) headless.runtime().fullScreenChanged(dice_.oneIn(2));
    if (dice_.oneIn(3)) portal_.changeWeather();
}

void MonkeyTest::changeLanguage() {
    VerimondApi::setLanguage(
        dice_.pick<std::string>({"ENG", "RUS", "ESP", "UKR", "ru", dice_.awkwardText()}));
}

void MonkeyTest::signInElsewhere() {
    switch (dice_.below(3)) {
        case 0: return portal_.confirm(engine::EngineGlobal::hash());
        case 1: headless.page().invoke("updateUserProfile"); return;
        default:
            headless.page().invoke("changeSessionID",
                                   {dice_.oneIn(3) ? dice_.awkwardValue() : portal_.signIn()});
    }
}

void MonkeyTest::sendCommand() {
    const rt::List command = anyCommand(dice_);
    rt::trace(PrintToString(rt::Value(command)));
    api::VerimondApiExtended::action(command);
}

TEST_P(MonkeyTest, CannotBreakTheInstalledGame) {
    install();
    run();
}

TEST_P(MonkeyTest, CannotBreakTheGameInAPage) {
    embedInPage();
    run();
}

INSTANTIATE_TEST_SUITE_P(, MonkeyTest, ValuesIn(seeds()), PrintToStringParamName());

}  // namespace
