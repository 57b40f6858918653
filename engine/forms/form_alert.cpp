/*
 * Shows a message whose texts are bound to their fields in ini() and chosen later in iniData(); a
 * click on the button is raised as an event.
 */
#include "engine/forms/form_alert.h"

namespace engine {
namespace {

constexpr int ALERT_PHRASE = 144;
constexpr int ERROR_PHRASE = 145;

}  // namespace

void FormAlert::ini() {
    form_ = skinElement(skin_, "Form3");
    ok_ = &addButton("btn_ok");
    title_ = &addText("txt_title");
    message_ = &addText("txt_info");
    Form::ini();
}

void FormAlert::iniEvents() {
    Form::iniEvents();
    raiseOnClick(*ok_, ON_CLICK_OK_BUTTON);
}

void FormAlert::iniData(const rt::Value& params) {
    // Any type other than TYPE_ALERT, an unknown one included, gets the error title.
    title_->setId(params[0].toString() == TYPE_ALERT ? ALERT_PHRASE : ERROR_PHRASE);
    message_->setId(params[1].toInt());
    ok_->setId(params[2].toInt());
}

}  // namespace engine
