/*
 * Both a handle and its source see the shared `live` flag, and `end()` clears it before it calls
 * `onEnd`, so ending twice, or again from within `onEnd`, does nothing more.
 */
#include "runtime/events/subscription.h"

#include <utility>

namespace rt {

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // The old link ends only when `replaced` goes out of scope, after `link_` already holds
        // the new one.
        const Subscription replaced(std::exchange(link_, std::move(other.link_)));
    }
    return *this;
}

void Subscription::end() {
    const auto link = std::exchange(link_, nullptr);
    if (!link || !std::exchange(link->live, false)) return;
    if (const auto onEnd = std::exchange(link->onEnd, nullptr)) onEnd();
}

void Subscriptions::operator+=(Subscription subscription) {
    std::erase_if(items_, [](const Subscription& item) { return !item.active(); });
    items_.push_back(std::move(subscription));
}

void Subscriptions::clear() {
    // Ending one may destroy this very object, so they are taken out first.
    const auto ending = std::exchange(items_, {});
}

}  // namespace rt
