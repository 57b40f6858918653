#pragma once

#include <chrono>
#include <functional>

namespace portal {

/// Since the epoch.
using Time = std::chrono::milliseconds;
/// Called from the portal's threads.
using Clock = std::function<Time()>;

inline Time systemTime() {
    return std::chrono::duration_cast<Time>(std::chrono::system_clock::now().time_since_epoch());
}

}  // namespace portal
