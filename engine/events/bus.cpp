/*
 * Sends the engine's events through the engine object and lets callers wait for a module to become
 * ready.
 */
#include "engine/events/bus.h"

#include "engine/engine.h"
#include "engine/engine_global.h"

namespace engine {

rt::EventDispatcher& bus() {
    return EngineGlobal::engine();
}

void raiseEvent(std::string_view type, rt::Value value) {
    bus().dispatchEvent(EngineEvent(type, std::move(value)));
}

void raiseClose(std::string_view reason) {
    raiseEvent(EngineEvent::FORM_CLOSE, reason);
}

rt::Subscription whenReady(bool ready, std::string_view type, std::function<void()> then) {
    if (ready) {
        then();
        return {};
    }
    // The subscription outlasts the first event, so `heard` is set before the call to stop a
    // repeat, even one raised from within `then`.
    return onEvent(type, [then = std::move(then), heard = false]() mutable {
        if (!std::exchange(heard, true)) then();
    });
}

}  // namespace engine
