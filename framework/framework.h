#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/events.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/motion/schedule.h"

namespace rt {
class Sprite;
class Stage;
}  // namespace rt

namespace framework {

class VerimondFrameworkConfigurationsResource;
class VerimondFrameworkCore;
class VerimondFrameworkDebugPanel;
class VerimondFrameworkDepositary;
class VerimondFrameworkGatesStructureManager;
class VerimondFrameworkIniParams;
class VerimondFrameworkLeaderboardsStructureManager;
class VerimondFrameworkMedalsStructureManager;
class VerimondFrameworkMusic;
class VerimondFrameworkScreenStructureManager;
class VerimondFrameworkSound;
class VerimondFrameworkVariables;

/// The registry of the framework's services, and its event bus. What is registered lives until the program
/// ends.
class VerimondFramework {
public:
    static constexpr std::string_view version = "1.0.5";

    static constexpr std::string_view FRAMEWORK_INI_PARAMS = "game_ini_xml";
    static constexpr std::string_view FRAMEWORK_STAGE = "game_stage";
    static constexpr std::string_view FRAMEWORK_CORE = "game_core";
    static constexpr std::string_view FRAMEWORK_MUSIC = "game_music";
    static constexpr std::string_view FRAMEWORK_SOUND = "game_sound";
    static constexpr std::string_view FRAMEWORK_CONTAINER = "game_container";
    static constexpr std::string_view FRAMEWORK_GATE_CONTAINER = "game_gate_container";
    static constexpr std::string_view FRAMEWORK_DEBUG_PANEL = "game_debug_panel";
    static constexpr std::string_view FRAMEWORK_CONFIG = "game_config";
    static constexpr std::string_view FRAMEWORK_LOCALIZATION = "game_localization";
    static constexpr std::string_view FRAMEWORK_DEPOSITARY = "game_depositary";
    static constexpr std::string_view FRAMEWORK_MEDALS = "game_medals";
    static constexpr std::string_view FRAMEWORK_LEADERBOARDS = "game_leaderboards";
    static constexpr std::string_view FRAMEWORK_VARIABLES = "game_variables";
    static constexpr std::string_view FRAMEWORK_GATES = "game_gates";
    static constexpr std::string_view FRAMEWORK_SCREENS = "game_screens";

    static void setParam(std::string_view key, rt::Value value);
    /// Null for a key that was never registered.
    static rt::Value getParam(std::string_view key);

    /// Each is null until the boot has come to it; all but the debug panel and the localization are there by
    /// the time the main class is created.
    static VerimondFrameworkIniParams* ini_params();
    static rt::Stage* stage();
    static VerimondFrameworkCore* core();
    static VerimondFrameworkMusic* music();
    static VerimondFrameworkSound* sound();
    static rt::Sprite* container();
    static rt::Sprite* gate_container();
    static VerimondFrameworkDebugPanel* debug_panel();
    static VerimondFrameworkConfigurationsResource* config();
    static VerimondFrameworkConfigurationsResource* localization();
    static VerimondFrameworkDepositary* depositary();
    static VerimondFrameworkMedalsStructureManager* medals();
    static VerimondFrameworkLeaderboardsStructureManager* leaderboards();
    static VerimondFrameworkVariables* variables();
    static VerimondFrameworkGatesStructureManager* gates();
    static VerimondFrameworkScreenStructureManager* screens();

    /// The bus is the core: before it exists these three do nothing.
    static void dispatchEvent(std::string_view type, rt::List values = {});
    /// The handler takes nothing or a `const VerimondFrameworkEvent&`. By default it runs before the log's.
    template <class Handler>
    static rt::Subscription addEventListener(std::string_view type, Handler handler, int priority = 1) {
        return bus() ? bus()->addEventListener<VerimondFrameworkEvent>(type, std::move(handler), priority)
                     : rt::Subscription();
    }
    /// Switches to that screen through its gate; without a name, to the default screen.
    static void run(const std::optional<std::string>& screenName = std::nullopt);

    /// Calls the function after that many frames.
    static rt::Subscription delay(rt::Callback function, double tics = 1) {
        return rt::afterFrames(tics, std::move(function));
    }

private:
    static rt::EventDispatcher* bus();
};

}  // namespace framework
