#include "framework/core/model/screens_manager.h"

#include "framework/core/model/control_model.h"
#include "framework/framework.h"
#include "framework/messages.h"

namespace framework {
namespace {

using ScreenLayer = VerimondFrameworkScreenControlModel;
using GateLayer = VerimondFrameworkGateControlModel;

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

}  // namespace

VerimondFrameworkScreensManager& VerimondFrameworkScreensManager::instance() {
    static auto& manager = *new VerimondFrameworkScreensManager;
    return manager;
}

VerimondFrameworkScreensManager::VerimondFrameworkScreensManager() {
    using Event = VerimondFrameworkEvent;
    gateSteps_ += VerimondFramework::addEventListener(Event::FRAMEWORK_GATE_START_1,
                                                      [] { ScreenLayer::instance().enabled(false); });
    gateSteps_ += VerimondFramework::addEventListener(Event::FRAMEWORK_GATE_CLOSE_2,
                                                      [this] { ScreenLayer::instance().ini(current_); });
    gateSteps_ += VerimondFramework::addEventListener(Event::FRAMEWORK_GATE_OPEN_3, [] {
        GateLayer::instance().clear();
        ScreenLayer::instance().run();
    });
}

void VerimondFrameworkScreensManager::run(const std::optional<std::string>& screenName) {
    const auto* screen = findScreen(screenName);
    if (!screen) return;
    reportInfo(Message::ScreenRunning, {screen->name()});
    current_ = screen;
    GateLayer::instance().ini(screen);
    GateLayer::instance().run();
}

}  // namespace framework
