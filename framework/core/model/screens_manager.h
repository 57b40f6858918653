#pragma once

#include <optional>
#include <string>

#include "framework/core/structure/screens.h"
#include "runtime/events/subscription.h"

namespace framework {

/// Switches screens. At the gate's "start" the old screen is disabled, at "close" the new one is built in its
/// place, and at "open" it runs.
class VerimondFrameworkScreensManager {
public:
    static VerimondFrameworkScreensManager& instance();

    /// A missing or unknown name runs the default screen. A switch that is under way is abandoned.
    void run(const std::optional<std::string>& screenName);

private:
    VerimondFrameworkScreensManager();

    /// The gates look alike, so the last one is kept painted for the next switch.
    void expectGate(const VerimondFrameworkScreenStructure& screen);

    const VerimondFrameworkScreenStructure* current_ = nullptr;
    bool paused_ = false;
    rt::Subscriptions events_;
    /// The incoming screen, painted ahead while the gate closes over the outgoing one.
    rt::Subscription incoming_;
    std::string expectedGate_;
    rt::Subscription gate_;
};

}  // namespace framework
