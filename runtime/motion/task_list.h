#pragma once

#include <algorithm>
#include <iterator>
#include <utility>

#include "runtime/events/subscription.h"

namespace rt {

/// Pieces of scheduled work, each a `Link`, in the order of their addition.
template <class Task>
class TaskList {
public:
    Subscription add(Task task) {
        tasks_.push_back(std::make_shared<Task>(std::move(task)));
        return Subscription(tasks_.back());
    }

    /// A copy, so that running one task may add and end others. Check `live` before running each.
    std::vector<std::shared_ptr<Task>> snapshot() {
        std::vector<std::shared_ptr<Task>> live;
        std::copy_if(tasks_.begin(), tasks_.end(), std::back_inserter(live),
                     [](const auto& task) { return task->live; });
        // Ended tasks die only once the list is whole again: what they captured may schedule as it goes.
        const auto old = std::exchange(tasks_, live);
        return live;
    }

private:
    std::vector<std::shared_ptr<Task>> tasks_;
};

/// The one T of the process. It is never destroyed, so destructors of other statics may still reach it.
template <class T>
T& immortal() {
    static T* const instance = new T;
    return *instance;
}

}  // namespace rt
