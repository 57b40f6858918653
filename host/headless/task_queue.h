#pragma once

#include <functional>
#include <map>
#include <optional>

namespace host {

/// The virtual clock, and the work that the host owes the program at some time on it.
class TaskQueue {
public:
    double now() const { return now_; }
    /// Never backwards.
    void moveTo(double time);

    void post(std::function<void()> task, double delay = 0);
    std::optional<double> nextDue() const;
    /// What the tasks post waits for the next call.
    void runDue();

private:
    double now_ = 0;
    std::multimap<double, std::function<void()>> tasks_;
};

}  // namespace host
