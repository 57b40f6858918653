/*
 * Displays the board, score, game and player, and raises an event when the player presses submit;
 * it does not send the score itself.
 */
#include "engine/forms/form_submit_score.h"

namespace engine {
namespace {

constexpr int SUBMIT_PHRASE = 193;

}  // namespace

void FormSubmitScore::ini() {
    form_ = skinElement(skin_, "Form9");
    submit_ = &addButton("btn_submit", SUBMIT_PHRASE);
    gameName_ = &addText("txt_title");
    boardName_ = &addText("txt_leader_board_name");
    // Built here because it needs a clip of the skin element made above.
    profile_.emplace(*clipOf(*form_, "pofile"));
    Form::ini();
}

void FormSubmitScore::iniEvents() {
    Form::iniEvents();
    raiseOnClick(*submit_, ON_CLICK_SUBMIT_BUTTON);
}

void FormSubmitScore::iniData(const rt::Value& params) {
    boardName_->setText(params[0]);
    textOf(*form_, "txt_score_value")->setText(params[1].textOr());
    gameName_->setText(params[2]);
    // Refreshed with each new set of data, not just when the form is built.
    profile_->update();
}

}  // namespace engine
