#pragma once

#include <optional>
#include <string>
#include <vector>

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
    /// A gate whose art is not painted yet would paint it as it closes, each frame late. So it starts once
    /// that is done, or after a while at most, and the screen meanwhile stays as it is.
    void startGateOncePainted();
    void startGate();
    /// Reading a screen's art takes longer than a frame, and the first switch to it would wait for it in the
    /// click. So while a screen runs, the art of every screen is read, one at a time.
    void readAheadLater();

    const VerimondFrameworkScreenStructure* current_ = nullptr;
    bool paused_ = false;
    rt::Subscriptions events_;
    /// The incoming screen, painted ahead while the gate closes over the outgoing one.
    rt::Subscription incoming_;
    std::string expectedGate_;
    rt::Subscription gate_;
    bool gatePainted_ = false;
    rt::Subscription gateStart_;
    /// Of the views and gates, the next to read last; nothing once all are read.
    std::optional<std::vector<std::string>> unread_;
    rt::Subscription readAhead_;
};

}  // namespace framework
