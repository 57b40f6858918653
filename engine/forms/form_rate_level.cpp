/*
 * Asks for a rating under a title set through its param, and raises a separate event for each
 * answer.
 */
#include "engine/forms/form_rate_level.h"

namespace engine {

void FormRateLevel::ini() {
    form_ = skinElement(skin_, "Form14");
    title_ = &addText("txt_title");
    Form::ini();
}

void FormRateLevel::iniEvents() {
    Form::iniEvents();
    raiseOnClick(addButton("btn_good"), ON_CLICK_GOOD_BUTTON);
    raiseOnClick(addButton("btn_bad"), ON_CLICK_BAD_BUTTON);
}

}  // namespace engine
