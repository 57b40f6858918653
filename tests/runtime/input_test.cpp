/*
 * Drives the headless pointer and keyboard and checks which objects react, and in what order. The
 * pointer tests place boxes on the stage, write the events they receive as lines of text and
 * compare the list. The typing tests add editable fields, send keys to the focused one and read
 * back its text and the shell's clipboard. Coordinates are in stage units, except where a test
 * feeds device points straight to the input.
 */
#include "runtime/display/context_menu.h"
#include "tests/runtime/display_test.h"

using namespace rt;
using testing::ElementsAre;

class Pointer : public support::DisplayTest {
protected:
    // Adds a line such as "box click" to the shared list for these four event types. Objects
    // recorded in one test share that list, so it also shows the order between them.
    void record(DisplayObject& object, const std::string& name) {
        for (const auto type :
             {PointerEvent::OVER, PointerEvent::OUT, PointerEvent::DOWN, PointerEvent::CLICK}) {
            events_ += object.addEventListener(
                type, [this, name, type] { heard.push_back(name + " " + std::string(type)); });
        }
    }

    std::vector<std::string> heard;

private:
    // Declared after the list, so the listeners that write to it are dropped before it is
    // destroyed.
    Subscriptions events_;
};

TEST_F(Pointer, ATapLandsAtTheRightPlaceInALetterboxedWindow) {
    record(*addBox(stage(), {600, 0, 40, 40}, 0), "box");
    headless.resize({1600, 960});
    // A 640 by 480 stage fits this window at scale 2 with bars of 160 at the sides, so the box
    // covers 1360 to 1440. Device x 1350 maps to 595 and 1450 to 645, both misses; 1370 maps to
    // 605 and hits.
    for (const Point device : {Point{1350, 10}, Point{1450, 10}, Point{1370, 10}}) {
        headless.input().pointerDown(device);
        headless.input().pointerUp(device);
        headless.input().pointerLeave();
    }
    EXPECT_THAT(heard, ElementsAre("box pointer_over", "box pointer_down", "box click", "box pointer_out"));
}

TEST_F(Pointer, TheTopmostEnabledShapeTakesItAndAClickNeedsOneTarget) {
    const auto below = addBox(stage(), {0, 0, 100, 100}, 0);
    const auto above = addBox(stage(), {50, 50, 100, 100}, 0);
    // A fully transparent object still takes the pointer.
    above->setAlpha(0);
    record(*below, "below");
    record(*above, "above");
    pointerDown({75, 75});
    // Pressed on one box and released on the other, so neither gets a click.
    pointerUp({10, 10});
    EXPECT_THAT(heard, ElementsAre("above pointer_over", "above pointer_down", "above pointer_out",
                                   "below pointer_over"));

    hover({75, 75});
    heard.clear();
    above->setPointerEnabled(false);
    // The pointer has not moved; the next frame finds its new target.
    advanceFrames();
    EXPECT_THAT(heard, ElementsAre("above pointer_out", "below pointer_over"));
}

TEST_F(Pointer, AnObjectMayBeDestroyedByItsOwnClick) {
    Subscriptions events;
    // Counted before the box exists, so an equal count at the end proves that nothing still holds
    // it. The stage is its one owner here, since the returned pointer is a temporary.
    const auto before = DisplayObject::liveCount();
    bool bubbled = false;
    events += addBox(stage(), {0, 0, 50, 50}, 0)->addEventListener(PointerEvent::CLICK, [] {
        stage().removeChildren();
    });
    events += stage().addEventListener(PointerEvent::CLICK, [&] { bubbled = true; });
    click(Point{10, 10});
    EXPECT_TRUE(bubbled);
    EXPECT_EQ(DisplayObject::liveCount(), before);
}

TEST_F(Pointer, DraggingStaysWithinItsLimits) {
    const auto thumb = addBox(stage(), {20, 0, 10, 30}, 0);
    // A width of 0 pins x to 20, and y may run from 0 to 100.
    const auto grab = thumb->addEventListener(PointerEvent::DOWN, [&] { thumb->startDrag({20, 0, 0, 100}); });
    drag({25, 10}, {300, 60});
    // Grabbed 10 below its top, the thumb goes to 60 - 10 = 50. The hover below would take it to
    // 390, which is cut to 100.
    EXPECT_EQ((Point{thumb->x(), thumb->y()}), (Point{20, 50}));
    hover({25, 400});
    EXPECT_EQ(thumb->y(), 100);
}

TEST_F(Pointer, TheContextMenuTakesThePointerUntilItCloses) {
    const auto root = addBox(stage(), {0, 0, 640, 480}, 0);
    const auto menu = std::make_shared<ContextMenu>();
    menu->customItems = {{"First", false, true, [&] { heard.push_back("first"); }},
                         {"Caption", true, false, [&] { heard.push_back("caption"); }}};
    root->setContextMenu(menu);
    const auto clicks = root->addEventListener(PointerEvent::CLICK, [&] { heard.push_back("root"); });
    // The choices are the enabled item, the disabled one and a point outside the menu. All three
    // close it, and the root hears none of the clicks.
    for (const Point choice : {Point{130, 120}, Point{130, 157}, Point{500, 400}}) {
        rightClick({100, 100});
        // The root is black, so a colour other than 0 at this point means that the menu is
        // showing.
        EXPECT_NE(pixelAt({110, 104}), 0U);
        click(choice);
        EXPECT_EQ(pixelAt({110, 104}), 0U);
    }
    EXPECT_THAT(heard, ElementsAre("first"));
}

class Typing : public support::DisplayTest {
protected:
    static std::shared_ptr<TextField> addField(double y, int tabIndex) {
        auto field = std::make_shared<TextField>(100, 24);
        field->setEditable(true);
        field->setY(y);
        field->setTabIndex(tabIndex);
        stage().addChild(field);
        return field;
    }
};

TEST_F(Typing, KeysEditByWholeCharacters) {
    const auto field = addField(0, 0);
    click(*field);
    // The line break is dropped by this single-line field. Delete then removes one letter of two
    // bytes, three shifted steps select the next three, and cutting leaves " fern", which loses
    // its last letter.
    type("Ёжик\r\n fern");
    EXPECT_EQ(field->text(), "Ёжик fern");
    press(Key::Home);
    press(Key::Delete);
    for (int i = 0; i < 3; ++i) press({.key = Key::Right, .shift = true});
    press({.key = Key::X, .control = true});
    press(Key::End);
    press(Key::Backspace);
    EXPECT_EQ(field->text(), " fer");
    EXPECT_EQ(headless.shell().clipboard, "жик");

    field->setPassword(true);
    press({.key = Key::A, .control = true});
    press({.key = Key::C, .control = true});
    // The copy from a password field was refused, so the earlier cut is still there.
    EXPECT_EQ(headless.shell().clipboard, "жик");
}

TEST_F(Typing, TabFollowsTheOrderAndSkipsHiddenFields) {
    const auto last = addField(0, 2);
    const auto first = addField(30, 0);
    addField(60, 1)->setVisible(false);
    for (const auto* text : {"a", "b", "c"}) {
        press(Key::Tab);
        type(text);
    }
    // The third Tab wraps round to the first field and selects its text, so "c" replaces "a"
    // instead of following it.
    EXPECT_EQ(first->text(), "c");
    EXPECT_EQ(last->text(), "b");
    first->setVisible(false);
    type("unseen");
    EXPECT_EQ(first->text(), "c");
}

TEST_F(Typing, LabelsNeverSpillOutOfTheirBox) {
    for (const bool multiline : {false, true}) {
        // The texts are one that wraps between words, one with no place to break, and one of
        // nothing but line breaks.
        for (const auto& text :
             {std::string("Поделиться с друзьями"), std::string(100'000, 'W'), std::string(50, '\n')}) {
            TextField label(110, 40, {.font = {16, true}, .multiline = multiline});
            label.setText(text);
            EXPECT_LE(label.textWidth(), 110);
            EXPECT_LE(label.textHeight(), 44);
        }
    }
}
