/*
 * Reduces pointer events to two states, over and pressed, and picks the clip's frame from them,
 * while an optional label follows the language.
 */
#include "engine/gui/multilanguage_simple_button.h"

#include "engine/gui/skin_pieces.h"
#include "runtime/display/stage.h"

namespace engine {
namespace {

constexpr int UP_FRAME = 1;
constexpr int OVER_FRAME = 2;
constexpr int PRESSED_FRAME = 3;

}  // namespace

MultilanguageSimpleButton::MultilanguageSimpleButton(std::shared_ptr<rt::MovieClip> clip, int id)
    : clip_(std::move(clip)) {
    showState();
    makeClickable(*clip_);
    if (auto field = clip_->getChildByName<rt::TextField>("txt")) label_.emplace(std::move(field), id);

    const auto track = [this](rt::DisplayObject& source, std::string_view type, bool* state, bool value) {
        events_ += source.addEventListener(type, [this, state, value] {
            *state = value;
            showState();
        });
    };
    track(*clip_, rt::PointerEvent::OVER, &over_, true);
    track(*clip_, rt::PointerEvent::OUT, &over_, false);
    track(*clip_, rt::PointerEvent::DOWN, &pressed_, true);
    // The release is heard on the stage because the pointer may have left the clip by then;
    // otherwise the button would stay pressed.
    track(rt::stage(), rt::PointerEvent::UP, &pressed_, false);
}

void MultilanguageSimpleButton::setId(int id) {
    if (label_) label_->setId(id);
}

void MultilanguageSimpleButton::showState() {
    // Pressed wins over over: dragging off a held button keeps frame 3, and letting go outside
    // then shows frame 1.
    clip_->gotoAndStop(pressed_ ? PRESSED_FRAME : over_ ? OVER_FRAME : UP_FRAME);
}

}  // namespace engine
