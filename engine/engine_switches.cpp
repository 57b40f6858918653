/*
 * Stores each switch before raising its event, so a handler that reads it back sees the new state.
 */
#include "engine/engine_switches.h"

#include "engine/events/bus.h"

namespace engine {

void EngineMusic::setMusic(bool on) {
    on_ = on;
    raiseEvent(EngineEvent::CHANGE_MUSIC, on);
}

void EngineSound::setSound(bool on) {
    on_ = on;
    raiseEvent(EngineEvent::CHANGE_SOUND, on);
}

}  // namespace engine
