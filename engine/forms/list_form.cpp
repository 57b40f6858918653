/*
 * Gives the list forms their tabs, sign-in panels and the shade that covers a wait. A new choice
 * of tab lowers the shade, stores the choice and raises it on the bus; the derived form calls
 * liftShade when its list arrives. A derived ini must set form_ before it calls this one or adds
 * panels and tabs.
 */
#include "engine/forms/list_form.h"

#include "engine/events/bus.h"
#include "runtime/motion/tween.h"

namespace engine {
namespace {

constexpr int SIGN_IN_PHRASE = 156;
constexpr int SIGN_IN_TO_VIEW_PHRASE = 196;
constexpr double SHADE_SECONDS = 0.4;

}  // namespace

void ListForm::ini() {
    shade_ = clipOf(*form_, "pere");
    shade_->setAlpha(0);
    Form::ini();
}

std::shared_ptr<rt::Sprite> ListForm::addSignInPanel(std::string_view name, int titlePhrase) {
    const auto panel = clipOf(*form_, name);
    addText(textOf(*panel, "title"), titlePhrase);
    addText(textOf(*panel, "info"), SIGN_IN_TO_VIEW_PHRASE);
    raiseOnClick(addButton(clipOf(*panel, "btn_login"), SIGN_IN_PHRASE), ON_CLICK_LOGIN);
    return panel;
}

std::shared_ptr<RadioGroup> ListForm::addMainTabs(const std::vector<RadioButton::Options>& tabs) {
    auto group = RadioGroup::create(*form_, takePlaceholder(*form_, "mc_menu1"),
                                    {.gap = 5, .align = RadioGroup::ALIGN_RIGHT, .textInset = 10});
    for (const auto& tab : tabs) group->addRadioButton(skinElement(skin_, "RadioButtonLeaderBoard"), tab);
    return group;
}

void ListForm::followTabs(RadioGroup& tabs, std::string& current, std::string_view event) {
    events_ += tabs.onSelect([this, &current, event](const rt::Value& choice) {
        // Lets a form select the tab of an arrived list without asking for that list again.
        if (choice.textOr() == current) return;
        lowerShade();
        // The shade and `current` are both settled before the event goes out, so a list that came
        // back within the raise would find them ready.
        current = choice.textOr();
        raiseEvent(event, current);
    });
}

void ListForm::liftShade() {
    // Hiding waits for the end of the fade, which would otherwise not be seen.
    const auto hide = [this] { shade_->setVisible(false); };
    shadeFade_ = rt::tween(
        *shade_, {.alpha = 0, .time = SHADE_SECONDS, .easing = rt::Easing::easeOutSine, .onComplete = hide});
}

void ListForm::lowerShade() {
    // Added again to lie above what has joined the form since, such as the score form's tabs and
    // rows, built with its first list.
    form_->addChild(shade_);
    shade_->setVisible(true);
    shadeFade_ = rt::tween(*shade_, {.alpha = 1, .time = SHADE_SECONDS, .easing = rt::Easing::easeOutSine});
}

}  // namespace engine
