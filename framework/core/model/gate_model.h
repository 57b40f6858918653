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

    void iniView() override {}
    void iniEvents() override;
    void pause(bool paused = false) override;
    void run() override;

private:
    bool playable() const;
    void watchFrame();
    void takeStep(std::string_view label);

    rt::MovieClip& clip_;
    FrameWatch watch_{"unset", -1};
    std::string lastStep_;
};

}  // namespace framework
