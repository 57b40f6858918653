/*
 * Runs tasks by due time on a clock that only `moveTo` advances; tasks due at the same time run in
 * the order of posting.
 */
#include "host/headless/task_queue.h"

#include <algorithm>
#include <vector>

namespace host {

void TaskQueue::moveTo(double time) {
    now_ = std::max(now_, time);
}

void TaskQueue::post(std::function<void()> task, double delay) {
    tasks_.emplace(now_ + delay, std::move(task));
}

std::optional<double> TaskQueue::nextDue() const {
    if (tasks_.empty()) return std::nullopt;
    return tasks_.begin()->first;
}

void TaskQueue::runDue() {
    // Emptied from the queue first, because a task may post others.
    std::vector<std::function<void()>> due;
    while (!tasks_.empty() && tasks_.begin()->first <= now_) {
        due.push_back(std::move(tasks_.extract(tasks_.begin()).mapped()));
    }
    for (const auto& task : due) task();
}

}  // namespace host
