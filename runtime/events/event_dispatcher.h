#pragma once

#include <type_traits>

#include "runtime/events/event.h"
#include "runtime/events/subscription.h"

namespace rt {

/// Delivers events synchronously: higher priorities first, then in the order of subscription. A listener
/// may add or end listeners, and may destroy the dispatcher itself.
class EventDispatcher {
public:
    using Listener = std::function<void(const Event&)>;

    EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher();

    /// The handler takes nothing, or a `const E&`; events of another class than E pass it by.
    template <class E = Event, class Handler>
    Subscription addEventListener(std::string_view type, Handler handler, int priority = 0) {
        if constexpr (std::is_invocable_v<Handler&>) {
            return listen(
                type, [handler = std::move(handler)](const Event&) mutable { handler(); }, priority);
        } else {
            auto typed = [handler = std::move(handler)](const Event& event) mutable {
                if (const auto* wanted = dynamic_cast<const E*>(&event)) handler(*wanted);
            };
            return listen(type, std::move(typed), priority);
        }
    }

    void dispatchEvent(const Event& event);
    /// Live listeners of every type, for finding leaks.
    std::size_t listenerCount() const;

private:
    struct Entry;

    Subscription listen(std::string_view type, Listener listener, int priority);

    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace rt
