#include "framework/core/model/gate_model.h"

#include "framework/framework.h"
#include "framework/messages.h"

namespace framework {
namespace {

struct Step {
    std::string_view label;
    std::string_view event;
    std::string_view status;
};

constexpr Step STEPS[] = {
    {"start", VerimondFrameworkEvent::FRAMEWORK_GATE_START_1, VerimondFrameworkGateModel::STATUS_INPROGRESS},
    {"close", VerimondFrameworkEvent::FRAMEWORK_GATE_CLOSE_2, VerimondFrameworkGateModel::STATUS_INPROGRESS},
    {"open", VerimondFrameworkEvent::FRAMEWORK_GATE_OPEN_3, VerimondFrameworkGateModel::STATUS_READY},
};

}  // namespace

VerimondFrameworkGateModel::VerimondFrameworkGateModel(const VerimondFrameworkScreenStructure& incoming,
                                                       const std::shared_ptr<rt::MovieClip>& clip)
    : VerimondFrameworkAbstractScreenModel(incoming, clip, GATE), clip_(*clip) {}

void VerimondFrameworkGateModel::iniEvents() {
    VerimondFrameworkAbstractScreenModel::iniEvents();
    events_ += rt::watchFrames([this] { watchFrame(); });
}

void VerimondFrameworkGateModel::pause(bool paused) {
    if (paused) {
        clip_.stop();
    } else {
        clip_.play();
    }
}

void VerimondFrameworkGateModel::run() {
    if (!screen().gate() || !playable()) {
        reportWarning(Message::NoGateStructure);
        for (const Step& step : STEPS) takeStep(step.label);
    } else if (status() != STATUS_READY) {
        reportWarning(Message::GateAlreadyRunning, {screen().name(), screen().gate()->name()});
    } else {
        clearEvents();
        iniEvents();
        clip_.play();
    }
}

/// A clip that never closes or never opens would hold the game up for good.
bool VerimondFrameworkGateModel::playable() const {
    return clip_.hasLabel("close") && clip_.hasLabel("open");
}

void VerimondFrameworkGateModel::watchFrame() {
    const std::optional<std::string> label = clip_.currentLabel();
    if (const auto* frame = watch_.look(clip_, screen().gate()->frames())) execute(frame->actions());
    if (label && *label != lastStep_) takeStep(*label);
}

void VerimondFrameworkGateModel::takeStep(std::string_view label) {
    // A later switch, begun by this gate's own actions or steps, has taken over.
    if (destroyed()) return;
    for (const Step& step : STEPS) {
        if (step.label != label) continue;
        lastStep_ = label;
        setStatus(step.status);
        VerimondFramework::dispatchEvent(step.event);
    }
}

}  // namespace framework
