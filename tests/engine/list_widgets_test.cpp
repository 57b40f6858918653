/*
 * Tests the scrolling list and the tab group on a bare page, without a form around them. The
 * fixture boots the engine, which supplies the tab skin, and puts the page on the stage so that
 * pointer events and pixel checks reach the widgets. Positions are worked out from the sizes given
 * in each test.
 */
#include "engine/engine_dictionary.h"
#include "engine/gui/radio_group.h"
#include "engine/gui/scroll_list.h"
#include "engine/skins/skin_manager.h"
#include "tests/engine/engine_test.h"

using namespace engine;
using namespace testing;

class ListWidgetsTest : public support::EngineTest {
protected:
    ListWidgetsTest() {
        boot();
        rt::stage().addChild(page);
    }

    // A plain red block, so that a pixel check can tell whether the row is visible at a point.
    static std::shared_ptr<PrototypeGUIElement> row(double height) {
        const auto shape = std::make_shared<rt::Shape>();
        shape->fill(rt::Path::rectangle({0, 0, 100, height}), rt::Color{0xFF0000});
        const auto skin = std::make_shared<rt::Sprite>();
        skin->addChild(shape);
        return std::make_shared<PrototypeGUIElement>(nullptr, skin);
    }

    std::shared_ptr<rt::MovieClip> addTab(RadioGroup& group, const RadioButton::Options& options) {
        const SkinItem& forms = *EngineGlobal::skin_manager().getSkinFast(SkinManager::FORMS_SKIN);
        auto skin = forms.getElementByClassName("RadioButtonSort");
        group.addRadioButton(skin, options);
        return skin;
    }

    const std::shared_ptr<rt::Sprite> page = std::make_shared<rt::Sprite>();
};

TEST_F(ListWidgetsTest, OnlyContentTallerThanTheWindowHasAThumb) {
    // The window is 80 high: two rows of 40 fill it exactly and need no thumb, and one more unit
    // does.
    const auto list = ScrollList::create(*page, {100, 100, 200, 80}, 0);
    EXPECT_FALSE(find("thumb"));
    list->addItem(row(40));
    list->addItem(row(40));
    EXPECT_FALSE(find("thumb"));
    list->addItem(row(1));
    EXPECT_TRUE(find("thumb"));
    // The window covers 100 to 179, so the row must be cut off at 180.
    EXPECT_EQ(pixelAt({110, 179}), 0xFF0000U);
    EXPECT_NE(pixelAt({110, 180}), 0xFF0000U);
    list->clear();
    EXPECT_FALSE(find("thumb"));
}

TEST_F(ListWidgetsTest, TheRowsFollowTheThumbUntilItIsReleased) {
    const auto list = ScrollList::create(*page, {100, 100, 200, 100}, 10);
    for (const double height : {190, 200}) list->addItem(row(height));
    // Rows of 190 and 200 with a gap of 10 make 400. The window of 100 shows a quarter of that, so
    // the thumb is 25 high.
    EXPECT_NEAR(get("thumb").height(), 25, 0.01);

    // The thumb can travel 75 while the rows travel 300, so 30 down moves them by 120. The move
    // after the release must change nothing.
    drag({296, 110}, {500, 140});
    hover({296, 190});
    advance(1100);
    EXPECT_EQ(get("thumb").x(), 192);
    EXPECT_EQ(get("rows").y(), -120);

    // A finger may land beside it.
    drag({308, 140}, {296, 400});
    advance(1100);
    EXPECT_EQ(get("rows").y(), -300);
}

TEST_F(ListWidgetsTest, TabsFitTheirLabelsAndFollowTheSelection) {
    const auto group =
        RadioGroup::create(*page, {100, 100, 400, 0}, {.gap = 5, .align = RadioGroup::ALIGN_RIGHT});
    // With right alignment the first tab ends at the right edge, 400, and the second stands 5 to
    // its left.
    const auto first = addTab(*group, {.value = "1", .text = rt::Map{{"ENG", "On"}, {"RUS", "Включено"}}});
    const auto second = addTab(*group, {.value = "2", .text = "Off", .selected = true});
    rt::List chosen;
    subscriptions += group->onSelect([&](const rt::Value& value) { chosen.push_back(value); });
    const auto looks = [&] { return *first->currentLabel() + " " + *second->currentLabel(); };
    advanceFrames();
    EXPECT_EQ(looks(), "unchecked checked");

    const double narrow = first->width();
    EngineDictionary::setLanguage("RUS");
    advanceFrames();
    EXPECT_GT(first->width(), narrow + 20);
    EXPECT_NEAR(first->x() + first->width(), 400, 0.5);
    EXPECT_NEAR(second->x() + second->width() + 5, first->x(), 1);

    click(*first);
    EXPECT_EQ(looks(), "checked unchecked");
    EXPECT_EQ(get<rt::MovieClip>("mc_left", *first).currentFrame(), 1);
    EXPECT_EQ(get<rt::MovieClip>("mc_right", *first).currentFrame(), 2);
    // The number 2 matches the tab with the value "2", and the listener gets the value as it was
    // passed.
    group->select(2);
    EXPECT_EQ(looks(), "unchecked checked");
    // A value without a tab clears the selection and is still reported.
    group->select("3");
    EXPECT_EQ(looks(), "unchecked unchecked");
    EXPECT_THAT(chosen, ElementsAre("1", 2, "3"));
}
