#include "framework/core/model/screens_manager.h"

#include <algorithm>

#include "api/api.h"
#include "framework/core/depositary/depositary.h"
#include "framework/core/model/control_model.h"
#include "framework/core/model/gate_model.h"
#include "framework/framework.h"
#include "framework/messages.h"
#include "runtime/display/movie_clip.h"
#include "runtime/motion/tween.h"
#include "runtime/render/expectation.h"

namespace framework {
namespace {

using ScreenLayer = VerimondFrameworkScreenControlModel;
using GateLayer = VerimondFrameworkGateControlModel;

/// Between two reads ahead, so that a click waits for one read at most.
constexpr double READ_AHEAD_PAUSE = 20;
/// Painting a gate ahead takes a few frames; a slow machine that needs far longer paints the rest as it
/// plays.
constexpr double LONGEST_GATE_WAIT = 1000;

const VerimondFrameworkScreenStructure* findScreen(const std::optional<std::string>& name) {
    const VerimondFrameworkScreenStructureManager* screens = VerimondFramework::screens();
    if (name) {
        if (const auto* named = screens ? screens->getScreenByName(*name) : nullptr) return named;
        reportError(Message::ScreenMissing, {*name});
    }
    const auto* fallback = screens ? screens->getDefaultScreen() : nullptr;
    if (!fallback) reportError(Message::ScreenMissing, {"default"});
    return fallback;
}

/// The screens' art, by depositary name, then whatever else the screens make of the libraries' symbols, such
/// as pictures: the last first.
std::vector<std::string> artOf(const VerimondFrameworkScreenStructureManager* screens) {
    std::vector<std::string> names;
    if (!screens) return names;
    const auto add = [&](const std::string& name) {
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    };
    for (const auto& screen : screens->items()) {
        add(screen->view().depositary());
        if (screen->gate()) add(screen->gate()->depositary());
    }
    for (const auto& name : VerimondFramework::depositary()->graphicNames()) add(name);
    std::reverse(names.begin(), names.end());
    return names;
}

}  // namespace

VerimondFrameworkScreensManager& VerimondFrameworkScreensManager::instance() {
    static auto& manager = *new VerimondFrameworkScreensManager;
    return manager;
}

VerimondFrameworkScreensManager::VerimondFrameworkScreensManager() {
    using Event = VerimondFrameworkEvent;
    events_ += VerimondFramework::addEventListener(Event::FRAMEWORK_GATE_START_1,
                                                   [] { ScreenLayer::instance().enabled(false); });
    events_ += VerimondFramework::addEventListener(Event::FRAMEWORK_GATE_CLOSE_2,
                                                   [this] { ScreenLayer::instance().ini(current_); });
    events_ += VerimondFramework::addEventListener(Event::FRAMEWORK_GATE_OPEN_3, [this] {
        incoming_.end();
        GateLayer::instance().clear();
        ScreenLayer::instance().run();
        readAheadLater();
    });
    events_ +=
        api::VerimondApi::addEventListener(api::VerimondApiEvent::PAUSE_ON, [this] { paused_ = true; });
    events_ +=
        api::VerimondApi::addEventListener(api::VerimondApiEvent::PAUSE_OFF, [this] { paused_ = false; });
}

void VerimondFrameworkScreensManager::run(const std::optional<std::string>& screenName) {
    const auto* screen = findScreen(screenName);
    if (!screen) return;
    reportInfo(Message::ScreenRunning, {screen->name()});
    current_ = screen;
    // A switch has enough to do; reading goes on once it is over.
    readAhead_.end();
    incoming_ = rt::expect(VerimondFramework::depositary()->getGraphic(screen->view().depositary()),
                           *VerimondFramework::container());
    expectGate(*screen);
    GateLayer::instance().ini(screen);
    startGateOncePainted();
}

void VerimondFrameworkScreensManager::startGateOncePainted() {
    const auto& gate = GateLayer::instance().current_view();
    if (gatePainted_ || !current_->gate() || !gate || !VerimondFrameworkGateModel::playable(*gate))
        return startGate();
    gate->stop();
    gateStart_ = rt::setTimeout(LONGEST_GATE_WAIT, [this] { startGate(); });
}

void VerimondFrameworkScreensManager::startGate() {
    gateStart_.end();
    GateLayer::instance().run();
    if (!paused_) return;
    // Models that are made during a pause have missed its beginning. Without a gate, the switch is over by
    // now.
    if (GateLayer::instance().current_view()) {
        GateLayer::instance().pause(true);
    } else {
        ScreenLayer::instance().pause(true);
    }
}

void VerimondFrameworkScreensManager::expectGate(const VerimondFrameworkScreenStructure& screen) {
    if (!screen.gate() || screen.gate()->depositary() == expectedGate_) return;
    expectedGate_ = screen.gate()->depositary();
    const auto gate = VerimondFramework::depositary()->getGraphic(expectedGate_);
    // Shut, it covers the whole screen.
    gate->gotoAndStop("close");
    gatePainted_ = false;
    gate_ = rt::expect(gate, *VerimondFramework::gate_container(), true, [this] {
        gatePainted_ = true;
        if (gateStart_.active()) startGate();
    });
}

void VerimondFrameworkScreensManager::readAheadLater() {
    if (!unread_) unread_ = artOf(VerimondFramework::screens());
    if (unread_->empty()) return;
    readAhead_ = rt::setTimeout(READ_AHEAD_PAUSE, [this] {
        // Reading takes frames on a slow machine: it waits for a moment in which nothing moves.
        if (!rt::tweens::running() && !rt::MovieClip::anyMoving() &&
            VerimondFramework::depositary()->readAhead(unread_->back()))
            unread_->pop_back();
        readAheadLater();
    });
}

}  // namespace framework
