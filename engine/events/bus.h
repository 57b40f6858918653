#pragma once

#include "engine/events/engine_close_event.h"
#include "engine/events/engine_event.h"
#include "runtime/events/event_dispatcher.h"

namespace engine {

/// The engine object, as the bus that every module, form and widget shares.
rt::EventDispatcher& bus();

/// Raises an `EngineEvent` on the bus.
void raiseEvent(std::string_view type, rt::Value value = nullptr);
/// Ends a module's flow with one of the reasons of `EngineCloseEvent`.
void raiseClose(std::string_view reason);

/// The handler takes nothing, or the event's value.
template <class Handler>
rt::Subscription onEvent(std::string_view type, Handler handler) {
    if constexpr (std::is_invocable_v<Handler&>) {
        return bus().addEventListener(type, std::move(handler));
    } else {
        return bus().addEventListener<ValueEvent>(
            type, [handler = std::move(handler)](const ValueEvent& event) mutable { handler(event.value); });
    }
}

/// Waits for a module that has a ready flag and raises one event: runs `then` now if `ready`, else on it.
rt::Subscription whenReady(bool ready, std::string_view type, std::function<void()> then);

}  // namespace engine
