/*
 * Drives a screen switch from the frames of a gate clip: on each frame `watchFrame` runs the
 * actions declared for a newly reached frame, then turns a new label into a step, which sets the
 * status and raises a framework event. After the close step the clip is held, with the incoming
 * screen hidden, until that screen is painted or the time limit passes; `release` then shows it
 * and lets the clip go on. A gate that can't be played takes the three steps at once. Handlers of
 * these events may destroy the model midway, hence the checks of `destroyed`.
 */
#include "framework/core/model/gate_model.h"

#include "framework/core/model/control_model.h"
#include "framework/framework.h"
#include "framework/messages.h"
#include "runtime/render/expectation.h"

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

/// Painting the next screen ahead takes a few frames; a slow machine that needs far longer sees it painted
/// as it opens.
constexpr double LONGEST_HOLD = 3000;

}  // namespace

VerimondFrameworkGateModel::VerimondFrameworkGateModel(const VerimondFrameworkScreenStructure& incoming,
                                                       const std::shared_ptr<rt::MovieClip>& clip)
    : VerimondFrameworkAbstractScreenModel(incoming, clip, GATE), clip_(*clip) {}

void VerimondFrameworkGateModel::iniEvents() {
    VerimondFrameworkAbstractScreenModel::iniEvents();
    events_ += rt::watchFrames([this] { watchFrame(); });
}

VerimondFrameworkGateModel::~VerimondFrameworkGateModel() {
    // A later switch may end this one while it holds.
    if (const auto screen = held_.lock()) screen->setVisible(true);
}

// The end of a pause doesn't start a clip that is being held; `release` does that later, unless
// the game is paused again by then.
void VerimondFrameworkGateModel::pause(bool paused) {
    paused_ = paused;
    if (paused || holding_) {
        clip_.stop();
    } else {
        clip_.play();
    }
}

void VerimondFrameworkGateModel::run() {
    if (!screen().gate() || !playable(clip_)) {
        reportWarning(Message::NoGateStructure);
        for (const Step& step : STEPS) takeStep(step.label);
    } else if (status() != STATUS_READY) {
        reportWarning(Message::GateAlreadyRunning, {screen().name(), screen().gate()->name()});
    } else {
        // `iniEvents` adds the frame watch to `events_` without emptying it, so without this a
        // second run would watch each frame twice.
        clearEvents();
        iniEvents();
        clip_.play();
    }
}

bool VerimondFrameworkGateModel::playable(const rt::MovieClip& clip) {
    return clip.hasLabel("close") && clip.hasLabel("open");
}

void VerimondFrameworkGateModel::watchFrame() {
    // Read before the actions run, because they may move the clip to another label.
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
        // The hold has to follow the event: its handler in the screens manager makes the incoming
        // screen that is to be hidden here.
        if (step.event == VerimondFrameworkEvent::FRAMEWORK_GATE_CLOSE_2 && !destroyed() && playable(clip_))
            holdWhileIncomingIsPainted();
    }
}

void VerimondFrameworkGateModel::holdWhileIncomingIsPainted() {
    const auto& screen = VerimondFrameworkScreenControlModel::instance().current_view();
    if (!screen || !screen->parent()) return;
    holding_ = true;
    held_ = screen;
    screen->setVisible(false);
    clip_.stop();
    hold_ += rt::expect(screen, *screen->parent(), false, [this] { release(); });
    hold_ += rt::setTimeout(LONGEST_HOLD, [this] { release(); });
}

void VerimondFrameworkGateModel::release() {
    holding_ = false;
    // Ends whichever of the two, the painting or the time limit, has not fired yet, so that one
    // hold is released once.
    hold_.clear();
    if (const auto screen = std::exchange(held_, {}).lock()) screen->setVisible(true);
    if (!paused_) clip_.play();
}

}  // namespace framework
