/*
 * Raises an event when play is pressed and opens a portal page when more games is pressed.
 */
#include "engine/forms/form_pause.h"

#include "api/links.h"
#include "engine/engine_global.h"
#include "engine/engine_links.h"

namespace engine {
namespace {

constexpr int MORE_GAMES_PHRASE = 122;
constexpr int PLAY_PHRASE = 128;
constexpr int PAUSE_PHRASE = 198;

}  // namespace

void FormPause::ini() {
    form_ = skinElement(skin_, "Form10");
    play_ = &addButton("btn_play", PLAY_PHRASE);
    moreGames_ = &addButton("btn_games", MORE_GAMES_PHRASE);
    addText("txt_title", PAUSE_PHRASE);
    Form::ini();
}

void FormPause::iniEvents() {
    Form::iniEvents();
    raiseOnClick(*play_, ON_CLICK_PLAY_BUTTON);
    // No form event is raised here, so the owner is not told of this click. The address is looked
    // up at each click.
    events_ += moreGames_->onClick(
        [] { EngineGlobal::navigateTo(EngineLinks::getURL(api::VerimondApiLinks::TO_PORTAL_BY_PAUSE)); });
}

}  // namespace engine
