#pragma once

#include "api/events.h"
#include "runtime/events/event_dispatcher.h"

namespace api {

/// The machinery behind `VerimondApi`: every command and every event passes through here.
class VerimondApiExtended {
public:
    /// The command comes first. Gives the engine's answer, else the command's fallback, else null.
    static rt::Value action(rt::List arguments);

    /// The handler takes nothing or a `const VerimondApiEvent&`.
    template <class Handler>
    static rt::Subscription addEventListener(std::string_view type, Handler handler, int priority = 0) {
        return dispatcher().addEventListener<VerimondApiEvent>(type, std::move(handler), priority);
    }

private:
    friend class EngineBridge;

    static rt::EventDispatcher& dispatcher();
    static void raise(const VerimondApiMessage& message);
    static rt::Value start(rt::List arguments);
};

}  // namespace api
