/*
 * Keeps one list of the expectations in force, which expect adds to and the end of an expectation
 * takes from. Callers of expectations get a sorted copy, so the list may change while they go
 * through it.
 */
#include "runtime/render/expectation.h"

#include <algorithm>

#include "runtime/motion/task_list.h"

namespace rt {
namespace {

using InForce = std::vector<std::shared_ptr<Expectation>>;

InForce& inForce() {
    return immortal<InForce>();
}

}  // namespace

Subscription expect(std::shared_ptr<const DisplayObject> object, const DisplayObject& parent, bool first,
                    std::function<void()> whenPainted) {
    auto expectation = std::make_shared<Expectation>();
    expectation->object = std::move(object);
    expectation->parent = share(parent);
    expectation->first = first;
    expectation->whenPainted = std::move(whenPainted);
    // What it holds goes at once, painted or not.
    expectation->onEnd = [ended = expectation.get()] {
        // The captured pointer is a plain one, since a shared one would make the expectation hold
        // itself.
        std::erase_if(inForce(), [&](const auto& other) { return other.get() == ended; });
    };
    inForce().push_back(expectation);
    return Subscription(expectation);
}

std::vector<std::shared_ptr<Expectation>> expectations() {
    auto ordered = inForce();
    std::reverse(ordered.begin(), ordered.end());
    // Stable, so each group stays newest first: A, B with first set, then C come out as B, C, A.
    std::stable_partition(ordered.begin(), ordered.end(),
                          [](const auto& expectation) { return expectation->first; });
    return ordered;
}

}  // namespace rt
