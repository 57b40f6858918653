/*
 * Keeps listeners in order of priority and calls those that match an event's type. Each entry is
 * shared with the subscription handed out for it, and its live flag tells both sides whether it
 * still counts.
 */
#include "runtime/events/event_dispatcher.h"

#include <algorithm>

namespace rt {

struct EventDispatcher::Entry : Link {
    std::string type;
    Listener listener;
    int priority = 0;
};

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
    // Entries may outlive the dispatcher, and a delivery under way must call no more of them.
    for (const auto& entry : entries_) entry->live = false;
}

Subscription EventDispatcher::listen(std::string_view type, Listener listener, int priority) {
    // Ended entries are cleared out here and not during delivery, so until the next listen they
    // stay in the list and are skipped.
    std::erase_if(entries_, [](const auto& entry) { return !entry->live; });
    auto entry = std::make_shared<Entry>();
    entry->type = type;
    entry->listener = std::move(listener);
    entry->priority = priority;
    // Goes in before the first lower priority, and so after its equals: a 3 added to 5, 3, 0
    // becomes the third.
    const auto place = std::find_if(entries_.begin(), entries_.end(),
                                    [&](const auto& other) { return other->priority < priority; });
    entries_.insert(place, entry);
    return Subscription(std::move(entry));
}

void EventDispatcher::dispatchEvent(const Event& event) {
    std::vector<std::shared_ptr<Entry>> snapshot;
    for (const auto& entry : entries_) {
        if (entry->live && entry->type == event.type) snapshot.push_back(entry);
    }
    // From here on no member is touched, as a listener may destroy the dispatcher. Listeners added
    // meanwhile wait for the next event; those ended meanwhile are passed over.
    for (const auto& entry : snapshot) {
        if (entry->live) entry->listener(event);
    }
}

std::size_t EventDispatcher::listenerCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& entry) { return entry->live; }));
}

}  // namespace rt
