/*
 * Drives a button clip from pointer events. The listeners set by iniEvents change the pointer
 * flags, refresh turns flags and selection into one look of the skin, and raise sends events that
 * carry the actions the configuration lists. A click on a check box flips its own state, while
 * radio buttons settle theirs through a message on the framework's bus. Handlers can tear the
 * button down in the middle of a click, which destroyed_ records.
 */
#include "framework/core/model/components/button.h"

#include "api/localization.h"
#include "framework/framework.h"
#include "runtime/display/stage.h"
#include "runtime/events/input_events.h"

namespace framework {
namespace {

using Button = VerimondFrameworkButton;
using ButtonEvent = VerimondFrameworkButtonEvent;

// Gives back one of the class's own constants, so type_ does not depend on the structure's text;
// any other word, such as "Checkbox", makes a plain button.
std::string_view typeNamed(std::string_view word) {
    if (word == Button::CHECKBOX) return Button::CHECKBOX;
    return word == Button::RADIOBUTTON ? Button::RADIOBUTTON : Button::BUTTON;
}

}  // namespace

Button::VerimondFrameworkButton(const VerimondFrameworkButtonStructure& element,
                                std::shared_ptr<rt::MovieClip> clip)
    : VerimondFrameworkAbstractComponent(element, clip),
      element_(element),
      clip_(std::move(clip)),
      type_(typeNamed(element.type())),
      skin_(*clip_, element.skin()) {
    // enabled_ starts as true, so setEnabled returns at once for an enabled button; the cursor and
    // expectLooks therefore need calls of their own here.
    clip_->setHandCursor(true);
    setSelected(element.selected());
    Button::setEnabled(element.enabled());
    expectLooks();
    Button::setVisible(element.visible());
    Button::iniEvents();

    // A frame later the screen is listening.
    if (skin_.missing())
        events_ += VerimondFramework::delay([this] { raise(ButtonEvent::ERROR, element_.error()); });
    // Runs the actions for the initial state once. iniEvents empties events_, so this handle has
    // to be added after it.
    if (type_ != BUTTON) events_ += VerimondFramework::delay([this] { raiseChange(); });
}

void Button::setSelected(bool selected) {
    selected_ = selected && type_ != BUTTON;
    refresh();
}

void Button::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    clip_->setHandCursor(enabled);
    // Needs the new enabled_, which setClickable combines with its argument.
    setClickable(enabled);
    expectLooks();
}

void Button::setVisible(bool visible) {
    VerimondFrameworkAbstractComponent::setVisible(visible);
    refresh();
}

void Button::setClickable(bool clickable) {
    clip_->setEnabled(clickable && enabled_);
    refresh();
}

void Button::iniEvents() {
    events_.clear();
    events_ += clip_->addEventListener(rt::PointerEvent::OVER, [this] { hover(true); });
    events_ += clip_->addEventListener(rt::PointerEvent::OUT, [this] { hover(false); });
    events_ += clip_->addEventListener(rt::PointerEvent::DOWN, [this] {
        down_ = true;
        refresh();
    });
    // Heard on the stage, so that letting go outside the clip also ends the pressed look.
    events_ += rt::stage().addEventListener(rt::PointerEvent::UP, [this] { release(); });
    if (type_ != RADIOBUTTON) return;
    events_ += VerimondFramework::addEventListener(
        VerimondFrameworkEvent::FRAMEWORK_UPDATE_RADIO_GROUP,
        [this](const VerimondFrameworkEvent& event) { updateRadioGroup(event.value[std::size_t{0}]); });
}

void Button::destroy() {
    destroyed_ = true;
    looksAhead_.clear();
    clearEvents();
}

void Button::expectLooks() {
    looksAhead_.clear();
    if (enabled_) looksAhead_ = skin_.expectLooks(type_ != BUTTON);
}

void Button::refresh() {
    const std::string_view pointerState = down_   ? ButtonSkin::DOWN
                                          : over_ ? ButtonSkin::OVER
                                                  : ButtonSkin::UP;
    skin_.show(enabled_ ? pointerState : ButtonSkin::DISABLED, selected_);
    // Follows show, which may have moved the clip to a frame with another text field.
    bindText();
}

/// Each frame of the clip may have a caption of its own.
void Button::bindText() {
    const auto field = clip_->getChildByName<rt::TextField>("tf");
    if (field && (!text_ || text_->field() != field))
        text_.emplace(field, api::VerimondApiLocalization::getWordById(element_.text()));
}

void Button::hover(bool over) {
    over_ = over;
    refresh();
    raise(over ? ButtonEvent::ROLL_OVER : ButtonEvent::ROLL_OUT,
          over ? element_.roll_over() : element_.roll_out());
}

void Button::release() {
    down_ = false;
    // Comes before the refresh, so that a check box ticked under the pointer goes straight to
    // selected_over.
    if (over_ && clip_->enabled()) click();
    refresh();
}

void Button::click() {
    raise(ButtonEvent::CLICK, element_.click());
    // The click may have replaced the screen, whose radio group of the same name is none of our business.
    if (destroyed_) return;
    if (type_ == RADIOBUTTON) {
        // The button selects itself on hearing its own message, like the rest of the group.
        VerimondFramework::dispatchEvent(
            VerimondFrameworkEvent::FRAMEWORK_UPDATE_RADIO_GROUP,
            {rt::Map{{"group", element_.group()}, {"target", shared_from_this()}}});
    } else if (type_ == CHECKBOX) {
        selected_ = !selected_;
        raiseChange();
    }
}

void Button::updateRadioGroup(const rt::Value& selection) {
    const std::string group = element_.group();
    if (group.empty() || group != selection["group"].textOr()) return;
    // With A, B and C in a group, a click on B sets B and clears A and C, and each of the three
    // raises its change event.
    selected_ = selection["target"].as<Button>().get() == this;
    raiseChange();
    refresh();
}

void Button::raise(std::string_view type, const ActionList& actions) {
    ButtonEvent event(type, actions);
    event.button = this;
    dispatchEvent(event);
}

void Button::raiseChange() {
    raise(ButtonEvent::ON_CHANGE, selected_ ? element_.on_select() : element_.on_deselect());
}

}  // namespace framework
