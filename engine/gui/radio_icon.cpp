/*
 * Keeps a two-state icon in step with a setting, in both directions. A click goes through
 * setChecked, which raises ON_CHANGE, and the handler from writeChangesTo passes the state to the
 * setting. News from the setting goes through follow, which only updates the icon, so the two
 * cannot call each other in a loop.
 */
#include "engine/gui/radio_icon.h"

#include "engine/engine_global.h"
#include "engine/engine_switches.h"
#include "engine/events/bus.h"
#include "engine/gui/skin_pieces.h"

namespace engine {

RadioIcon::RadioIcon(std::shared_ptr<rt::MovieClip> clip, bool checked) : clip_(std::move(clip)) {
    follow(checked);
    events_ += onClick(*clip_, [this] { setChecked(!checked_); });
}

void RadioIcon::setChecked(bool checked) {
    // The state is stored before the event goes out, because the handler in writeChangesTo reads
    // checked_.
    follow(checked);
    dispatchEvent(RadioIconEvent(RadioIconEvent::ON_CHANGE, checked));
}

void RadioIcon::follow(bool checked) {
    checked_ = checked;
    clip_->gotoAndStop(checked ? CHECKED : UNCHECKED);
}

void RadioIcon::writeChangesTo(void (*setSwitch)(bool)) {
    events_ += addEventListener(RadioIconEvent::ON_CHANGE, [this, setSwitch] { setSwitch(checked_); });
}

void RadioIcon::followEngineEvent(std::string_view type) {
    events_ += onEvent(type, [this](const rt::Value& on) { follow(on.toBoolean()); });
}

// The icon starts from the switch's present state, and writes to it only after a change.
RadioIconMusic::RadioIconMusic(std::shared_ptr<rt::MovieClip> clip)
    : RadioIcon(std::move(clip), EngineMusic::music()) {
    writeChangesTo(EngineMusic::setMusic);
    followEngineEvent(EngineEvent::CHANGE_MUSIC);
}

RadioIconSound::RadioIconSound(std::shared_ptr<rt::MovieClip> clip)
    : RadioIcon(std::move(clip), EngineSound::sound()) {
    writeChangesTo(EngineSound::setSound);
    followEngineEvent(EngineEvent::CHANGE_SOUND);
}

RadioIconFullScreen::RadioIconFullScreen(std::shared_ptr<rt::MovieClip> clip, bool checked)
    : RadioIcon(std::move(clip), checked) {
    using State = rt::Stage::DisplayState;
    // The lambda captures nothing, which lets it convert to the plain function pointer
    // writeChangesTo takes.
    writeChangesTo(
        [](bool on) { EngineGlobal::stage().setDisplayState(on ? State::FullScreen : State::Normal); });
    // Full screen can also end without the icon, as with the Escape key, so the state is read back
    // from the stage.
    events_ += EngineGlobal::stage().addEventListener(rt::Event::FULL_SCREEN, [this] {
        follow(EngineGlobal::stage().displayState() == State::FullScreen);
    });
}

}  // namespace engine
