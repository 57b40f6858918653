/*
 * Carries out the monkey's events. actOnce draws one weighted habit, and the habit turns further
 * dice rolls into pointer, keyboard, window, portal or command input. A habit may end with the
 * pointer still pressed or the program inactive, so the next one starts from whatever state it
 * finds.
 */
#include "engine/engine_global.h"
#include "tests/app/monkey/commands.h"
#include "tests/app/monkey/monkey_test.h"

namespace support {

void MonkeyTest::actOnce() {
    // The weights are relative. They add up to 206, so a control is clicked in about 30 of 206
    // events.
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
    // Holds each habit as often as its weight says, which makes a uniform pick a weighted one. It
    // is built once, at the first event.
    static const auto lots = [] {
        std::vector<Habit> all;
        for (const Habit& habit : HABITS) all.insert(all.end(), habit.weight, habit);
        return all;
    }();

    const Habit habit = dice_.pick(lots);
    // Traced before the act, so that after a crash the last habit named is the one that was
    // running.
    rt::trace("The monkey " + std::string(habit.name));
    (this->*habit.act)();
    advance(0);
}

rt::Point MonkeyTest::anyPoint() {
    return {dice_.between(-20, rt::stage().stageWidth() + 20),
            dice_.between(-20, rt::stage().stageHeight() + 20)};
}

rt::Point MonkeyTest::anyControl() {
    auto controls = visibleDescendants(rt::stage());
    // The cursor tells controls from scenery: whatever shows the plain arrow is dropped.
    std::erase_if(controls, [](const auto& object) { return object->cursor() == rt::Cursor::Arrow; });
    // Up to eight draws, in which a covered control may come up again. If none is free, or there
    // are no controls at all, the caller still gets some point.
    for (int tries = 0; tries < 8 && !controls.empty(); ++tries) {
        const auto control = dice_.pick(controls);
        const rt::Point point = control->boundsIn(rt::stage()).center();
        if (takesPointerAt(*control, point)) return point;
    }
    return anyPoint();
}

void MonkeyTest::clickDifferences() {
    // One to five clicks with time between them. The view is examined again each round, because a
    // click or the time that passes may have replaced it; then a single click on a control takes
    // the place of the rest.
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
    // A press without its release, or a release without a press. What follows has to cope with the
    // loose end.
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
    // Nothing may have opened, and one time in three an open menu is left as it is for later
    // events to run into.
    if (!menu || dice_.oneIn(3)) return;
    const rt::Rect area = menu->boundsInParent();
    const rt::Point device{area.center().x, area.y + dice_.between(0, area.height)};
    // The point was worked out in device pixels, but click takes stage coordinates. With a plain
    // scale of 1.5, device x 300 becomes stage x 200.
    click(rt::stage().deviceMatrix().inverted().map(device));
}

void MonkeyTest::visitTopPanel() {
    // The pointer rests at the top edge for 600 ms before the click, which gives time for whatever
    // the hover brings out.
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
        // The telling name is on the field's parent, not on the text field itself.
        const std::string name = field->parent()->name();
        click(field->boundsIn(rt::stage()).center());
        // Selects what the field holds, so that the typing replaces it.
        press({.key = rt::Key::A, .control = true});
        // The nickname and password are those of the account that fillRecords adds, so a form
        // filled in here can really sign in.
        type(name == "f_nickname"   ? UnreliablePortal::NICKNAME
             : name == "f_password" ? UnreliablePortal::PASSWORD
                                    : "wren@wood.example");
    }
}

void MonkeyTest::paint() {
    // The size is not put back here; a later resize or returnToMainMenu does that.
    headless.resize(SMALL);
    headless.paint();
    advance(40);
    headless.paint();
}

void MonkeyTest::changeSurroundings() {
    // Each is drawn afresh, four to one in favour of normal working. A refusal lasts until this
    // habit runs again, since returnToMainMenu restores the active state but not the storage or
    // the shell.
    headless.runtime().setActive(!dice_.oneIn(5));
    headless.storage().refuseWrites = dice_.oneIn(5);
    headless.shell().refuseSaving = dice_.oneIn(5);
    if (dice_.oneIn(3)) headless.runtime().fullScreenChanged(dice_.oneIn(2));
    if (dice_.oneIn(3)) portal_.changeWeather();
}

void MonkeyTest::changeLanguage() {
    api::VerimondApi::setLanguage(
        dice_.pick<std::string>({"ENG", "RUS", "ESP", "UKR", "ru", dice_.awkwardText()}));
}

void MonkeyTest::signInElsewhere() {
    // Either the portal confirms the login hash of the running game, or the page announces a
    // changed profile, or the page hands over a session id, which is an awkward value one time in
    // three.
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
    rt::trace(testing::PrintToString(rt::Value(command)));
    api::VerimondApiExtended::action(command);
}

}  // namespace support
