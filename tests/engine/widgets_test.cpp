/*
 * Drives the engine's alert form, button, text fields and progress bar on a headless stage and
 * compares what they show with fixed values. The fixture boots the engine first and hangs one
 * sprite on the stage to hold what a test displays. Tests then move a simulated clock, pointer and
 * keyboard and read frames, texts and positions back. Button events from an alert collect in one
 * list, in the order they came.
 */
#include "engine/engine_dictionary.h"
#include "engine/forms/form_alert.h"
#include "engine/gui/progress_bar.h"
#include "engine/skins/skin_manager.h"
#include "tests/engine/engine_test.h"

namespace {

using namespace engine;
using namespace rt;
using namespace testing;

class WidgetsTest : public support::EngineTest {
protected:
    WidgetsTest() {
        boot();
        stage().addChild(holder);
    }

    static const SkinItem& skin() {
        return *EngineGlobal::skin_manager().getSkinFast(SkinManager::FORMS_SKIN);
    }

    std::shared_ptr<FormAlert> showAlert(std::string_view type, int message, std::string_view style = {}) {
        holder->setPosition(320, 240);
        const auto alert = Form::create<FormAlert>(*holder, {&skin()});
        for (const auto event : {FormAlert::ON_CLICK_OK_BUTTON, Form::ON_CLICK_CLOSE_BUTTON}) {
            // The event is captured by value because the loop variable is gone by the time a
            // button is clicked. The list keeps views, so the event names have to outlive the
            // test.
            subscriptions += alert->addEventListener(event, [this, event] { heard.push_back(event); });
        }
        alert->iniData(List{type, std::to_string(message), "147"});
        alert->activateForm(style);
        return alert;
    }
    // The form's clip counts as the last child, so anything added to the holder after the alert
    // would be returned instead.
    DisplayObject& clip() { return *holder->children().back(); }

    const std::shared_ptr<Sprite> holder = std::make_shared<Sprite>();
    std::vector<std::string_view> heard;
};

TEST_F(WidgetsTest, TheAlertFollowsTheLanguageAndReportsItsButtons) {
    const auto alert = showAlert("type_alert", 143);
    advance(600);
    EXPECT_THAT(texts(*holder), ElementsAre("Alert", StartsWith("Data Receiving Error."), "Try Again"));
    screenshot("alert_eng");

    alert->iniData(List{"", "194", "147"});
    EXPECT_THAT(texts(*holder), ElementsAre("Error", StartsWith("Error when submitting"), "Try Again"));
    alert->iniData(List{"", "143", "147"});
    EngineDictionary::setLanguage("RUS");
    // Checks only that no lower-case Latin letters are left, so the Russian wording can change
    // freely. The alert follows the switch without a new iniData call.
    EXPECT_THAT(texts(*holder), AllOf(SizeIs(3), Each(Not(ContainsRegex("[a-z]")))));
    screenshot("alert_rus");

    click("btn_ok");
    click("btn_close");
    EXPECT_THAT(heard, ElementsAre("on_click_ok_button", "on_click_close_button"));
    EXPECT_FALSE(clip().visible());
}

TEST_F(WidgetsTest, AFormShrinksToFitWithinLimitsAndStaysCentred) {
    const auto alert = showAlert("type_error", 143);
    stage().setScaleMode(Stage::ScaleMode::NoScale);
    // The expected corner is minus half of 400 by 260, times the scale. At 0.75 this gives -150
    // and -97.5, which rounds to -98. A width of 200 stops at the lower limit of 0.7, and a height
    // of 20 does not shrink the form at all.
    const struct {
        int width, height;
        double scale;
        Point place;
    } cases[] = {{1000, 800, 1, {-200, -130}},
                 {320, 240, 0.75, {-150, -98}},
                 {200, 150, 0.7, {-140, -91}},
                 {500, 20, 1, {-200, -130}}};
    for (const auto& expected : cases) {
        headless.resize({expected.width, expected.height});
        EXPECT_DOUBLE_EQ(clip().scaleX(), expected.scale) << expected.width;
        EXPECT_EQ((Point{clip().x(), clip().y()}), expected.place) << expected.width;
    }
}

TEST_F(WidgetsTest, AFormShownAgainDuringItsFadeStaysShown) {
    const auto alert = showAlert("type_error", 143, Form::SHOW_UP);
    EXPECT_EQ(clip().alpha(), 0);
    advance(700);
    int hidden = 0;
    alert->deactivateForm(Form::SHOW_UP, [&] { ++hidden; });
    // The plain call overtakes the fade begun just above, and between them the two callbacks may
    // run only once.
    alert->deactivateForm({}, [&] { ++hidden; });
    advance(600);
    EXPECT_EQ(hidden, 1);

    alert->activateForm();
    alert->deactivateForm(Form::SHOW_UP);
    // Showing the form again has to cancel the running fade, or its end would hide the form a
    // moment later.
    alert->activateForm();
    advance(1000);
    EXPECT_TRUE(clip().visible());
    EXPECT_EQ(clip().alpha(), 1);
    EXPECT_EQ(clip().brightness(), 0);
}

TEST_F(WidgetsTest, AButtonShowsThePointersState) {
    const auto alert = showAlert("type_error", 143);
    const auto& button = get<MovieClip>("btn_ok");
    const Point inside = support::aimAt(button), outside{5, 400};
    std::vector<int> frames;
    const auto note = [&] { frames.push_back(button.currentFrame()); };
    hover(inside), note();
    pointerDown(inside), note();
    hover(outside), note();
    pointerUp(outside), note();
    // Leaving and coming back with the button held still ends in a click, while the earlier
    // release outside did not count.
    pointerDown(inside), hover(outside), hover(inside), pointerUp(inside), note();
    EXPECT_THAT(frames, ElementsAre(2, 3, 3, 1, 2));

    alert->enableButton(false);
    click(inside);
    EXPECT_THAT(heard, SizeIs(1));
}

TEST_F(WidgetsTest, ATextFollowsTheLanguageUntilItLeavesTheDisplay) {
    const auto field = std::make_shared<TextField>(100, 20);
    holder->addChild(field);
    MultilanguageTextField text(field, 144);
    const auto in = [&](std::string_view language) {
        EngineDictionary::setLanguage(language);
        return field->text();
    };

    text.setText(12);
    EXPECT_EQ(in("RUS"), "12");
    text.setText(Map{{"ENG", "acorn"}, {"RUS", "жёлудь"}});
    EXPECT_EQ(field->text(), "жёлудь");
    EXPECT_EQ(in("ESP"), "");
    EXPECT_EQ(in("ENG"), "acorn");
    // Leaving the display ends the link to the language for good: putting the field back does not
    // restore it, so the last text stays.
    field->removeFromParent();
    holder->addChild(field);
    EXPECT_EQ(in("RUS"), "acorn");
}

TEST_F(WidgetsTest, AFieldTakesTheKeyboardAndCopiesItselfUnlessDisabled) {
    const auto piece = std::make_shared<Sprite>();
    const auto input = std::make_shared<TextField>(200, 30);
    input->setName("txt");
    input->setEditable(true);
    piece->addChild(input);
    piece->setPosition(100, 200);
    FormTextField field(*piece, {.autoSelect = true, .focus = true});
    holder->addChild(piece);

    type("fern");
    field.setStatus(FormTextField::DISABLE);
    type("!");
    click(*input);
    EXPECT_EQ(field.text(), "fern");
    EXPECT_EQ(headless.shell().clipboard, "");

    field.setStatus(FormTextField::ERROR);
    click(*input);
    EXPECT_EQ(headless.shell().clipboard, "fern");
    // The click selected the whole text, so typing replaces fern instead of adding to it.
    type("moss");
    EXPECT_EQ(field.text(), "moss");
}

TEST_F(WidgetsTest, TheBarNeverPassesItsGoalAndCompletesOnce) {
    const auto bar = std::make_shared<ProgressBar>(204, 24, RoundRect::Style());
    int completions = 0;
    subscriptions += bar->addEventListener(ProgressBarEvent::COMPLETE, [&] { ++completions; });
    EXPECT_EQ(bar->current_progress(), 10);

    bar->setGoalProgress(50);
    advance(10'000);
    EXPECT_EQ(bar->current_progress(), 50);
    bar->setGoalProgress(20);
    advance(40);
    EXPECT_EQ(bar->current_progress(), 20);
    EXPECT_EQ(completions, 0);

    // A goal of 500 is cut to 100, and completion is reported there, not at the earlier stop at
    // 50.
    bar->setGoalProgress(500);
    advance(10'000);
    EXPECT_EQ(bar->current_progress(), 100);
    EXPECT_EQ(completions, 1);
}

}  // namespace
