/*
 * Keeps the framework's services in one map under string keys and hands them out as typed
 * pointers. The boot registers each service with `setParam`; the accessors fetch it again through
 * `getParam` and a cast, and yield null until then. The core is a service too and serves as the
 * event bus, so events and screen changes depend on its being registered first.
 */
#include "framework/framework.h"

#include "framework/core/core.h"
#include "framework/core/debug_panel.h"
#include "framework/core/depositary/depositary.h"
#include "framework/core/model/media/music.h"
#include "framework/core/model/media/sound.h"
#include "framework/core/model/variables/variable_store.h"
#include "framework/core/structure/portal_entries.h"
#include "framework/ini_params.h"
#include "runtime/display/stage.h"

namespace framework {
namespace {

/// Never destroyed: the services have no order in which to shut down.
rt::Map& registry() {
    // Allocated on first use, so registration works even during static initialization, and the
    // reference keeps the map reachable to the end.
    static auto& entries = *new rt::Map;
    return entries;
}

// The type must be the one registered under the key, since the key alone says nothing about it.
// Callers borrow the pointer and must not delete it; the entry in the registry is what keeps the
// service.
template <class Service>
Service* service(std::string_view key) {
    return VerimondFramework::getParam(key).as<Service>().get();
}

}  // namespace

void VerimondFramework::setParam(std::string_view key, rt::Value value) {
    registry().set(key, std::move(value));
}

rt::Value VerimondFramework::getParam(std::string_view key) {
    // The key is checked first, so asking for a service that is not there yet gives null and is no
    // error.
    return registry().has(key) ? registry()[key] : nullptr;
}

VerimondFrameworkIniParams* VerimondFramework::ini_params() {
    return service<VerimondFrameworkIniParams>(FRAMEWORK_INI_PARAMS);
}

rt::Stage* VerimondFramework::stage() {
    return service<rt::Stage>(FRAMEWORK_STAGE);
}

VerimondFrameworkCore* VerimondFramework::core() {
    return service<VerimondFrameworkCore>(FRAMEWORK_CORE);
}

VerimondFrameworkMusic* VerimondFramework::music() {
    return service<VerimondFrameworkMusic>(FRAMEWORK_MUSIC);
}

VerimondFrameworkSound* VerimondFramework::sound() {
    return service<VerimondFrameworkSound>(FRAMEWORK_SOUND);
}

rt::Sprite* VerimondFramework::container() {
    return service<rt::Sprite>(FRAMEWORK_CONTAINER);
}

rt::Sprite* VerimondFramework::gate_container() {
    return service<rt::Sprite>(FRAMEWORK_GATE_CONTAINER);
}

VerimondFrameworkDebugPanel* VerimondFramework::debug_panel() {
    return service<VerimondFrameworkDebugPanel>(FRAMEWORK_DEBUG_PANEL);
}

VerimondFrameworkConfigurationsResource* VerimondFramework::config() {
    return service<VerimondFrameworkConfigurationsResource>(FRAMEWORK_CONFIG);
}

// Shares its class with `config`; the key alone tells the two resources apart.
VerimondFrameworkConfigurationsResource* VerimondFramework::localization() {
    return service<VerimondFrameworkConfigurationsResource>(FRAMEWORK_LOCALIZATION);
}

VerimondFrameworkDepositary* VerimondFramework::depositary() {
    return service<VerimondFrameworkDepositary>(FRAMEWORK_DEPOSITARY);
}

VerimondFrameworkMedalsStructureManager* VerimondFramework::medals() {
    return service<VerimondFrameworkMedalsStructureManager>(FRAMEWORK_MEDALS);
}

VerimondFrameworkLeaderboardsStructureManager* VerimondFramework::leaderboards() {
    return service<VerimondFrameworkLeaderboardsStructureManager>(FRAMEWORK_LEADERBOARDS);
}

VerimondFrameworkVariables* VerimondFramework::variables() {
    return service<VerimondFrameworkVariables>(FRAMEWORK_VARIABLES);
}

VerimondFrameworkGatesStructureManager* VerimondFramework::gates() {
    return service<VerimondFrameworkGatesStructureManager>(FRAMEWORK_GATES);
}

VerimondFrameworkScreenStructureManager* VerimondFramework::screens() {
    return service<VerimondFrameworkScreenStructureManager>(FRAMEWORK_SCREENS);
}

void VerimondFramework::dispatchEvent(std::string_view type, rt::List values) {
    // The event lives on this stack frame, so a handler that needs its value later must copy it.
    VerimondFrameworkEvent event(type);
    event.value = std::move(values);
    if (bus()) bus()->dispatchEvent(event);
}

void VerimondFramework::run(const std::optional<std::string>& screenName) {
    // The core's `run` is static and would go ahead without an instance, hence the test.
    if (core()) VerimondFrameworkCore::run(screenName);
}

rt::EventDispatcher* VerimondFramework::bus() {
    // Converting to the base class needs the core's full definition, which the header only
    // forward-declares.
    return core();
}

}  // namespace framework
