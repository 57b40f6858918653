#pragma once

#include "framework/core/model/frames.h"
#include "framework/core/model/screen_model.h"

namespace framework {

/// Plays the incoming screen's gate, and raises the three steps of the switch at the clip's labels.
class VerimondFrameworkGateModel final : public VerimondFrameworkAbstractScreenModel {
public:
    static constexpr std::string_view STATUS_READY = READY;
    static constexpr std::string_view STATUS_INPROGRESS = "inprogress";

    VerimondFrameworkGateModel(const VerimondFrameworkScreenStructure& incoming,
                               const std::shared_ptr<rt::MovieClip>& clip);

    ~VerimondFrameworkGateModel() override;

    void iniView() override {}
    void iniEvents() override;
    void pause(bool paused = false) override;
    void run() override;

    /// A clip that never closes or never opens would hold the game up for good: it switches at once.
    static bool playable(const rt::MovieClip& clip);

private:
    void watchFrame();
    void takeStep(std::string_view label);
    /// Shut, the gate waits, for a while at most, until the screen behind it is painted, so that opening it
    /// never waits for the painting. Meanwhile the screen is hidden and nothing paints it on the spot.
    void holdWhileIncomingIsPainted();
    void release();

    rt::MovieClip& clip_;
    FrameWatch watch_{"unset", -1};
    std::string lastStep_;
    bool paused_ = false;
    bool holding_ = false;
    std::weak_ptr<rt::DisplayObject> held_;
    rt::Subscriptions hold_;
};

}  // namespace framework
