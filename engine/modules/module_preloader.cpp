/*
 * Drives the start-up screen in two stages. A repeating timer raises PRELOADER_PROGRESS for the
 * application's own loading; handlerOnProgressDone then stops it and waits for the start-up
 * modules, and handlerLoadingGameComplete opens the challenge form or raises PRELOADER_COMPLETED.
 * clearEvents ends both the timer and the waiting.
 */
#include "engine/modules/module_preloader.h"

#include <cmath>

#include "engine/engine_global.h"
#include "engine/events/bus.h"
#include "engine/modules/fetch_modules.h"
#include "engine/modules/module_achivments.h"
#include "engine/modules/module_external_api.h"
#include "engine/modules/module_game_info.h"
#include "engine/modules/module_site_list.h"
#include "runtime/platform/host.h"

namespace engine {
namespace {

constexpr double TICK_MILLISECONDS = 1000.0 / 30;

}  // namespace

ModulePreloader& EngineGlobal::module_preloader() {
    return single<ModulePreloader>();
}

ModulePreloader::ModulePreloader()
    : PrototypeModule(MODULE_NAME, ModuleDescription::embedded("module_preloader")) {
    addFunction("handlerOnResult", [] { raiseClose(EngineCloseEvent::PRELOADER_ON_RESULT); });
    addFunction("handlerOnProgressDone", [this] { handlerOnProgressDone(); });
}

void ModulePreloader::onActivate(const rt::Value& arguments) {
    debug_ = arguments[1].toBoolean();
    // Both variables are set before the base class activates the module, so they are in place when
    // it runs.
    variables_.set("b_play_button", arguments[0].toBoolean());
    variables_.set("b_debug", debug_);
    PrototypeModule::onActivate(arguments);
}

void ModulePreloader::start() {
    PrototypeModule::start();
    progressTimer_ = rt::setInterval(TICK_MILLISECONDS, [this] { reportProgress(); });
}

void ModulePreloader::clearEvents() {
    PrototypeModule::clearEvents();
    progressTimer_.end();
    awaitedSources_.clear();
}

void ModulePreloader::reportProgress() {
    const rt::LoadProgress progress = rt::host().applicationProgress();
    const double share = static_cast<double>(progress.loaded) / static_cast<double>(progress.total);
    // Rounded down so that 100 is kept for complete loading: 999 of 1000 gives 99.
    const double percent = progress.complete() ? 100 : std::floor(100 * share);
    // In a debug start the waiting begins by itself; otherwise the timer goes on reporting until
    // handlerOnProgressDone is called as a function of the module.
    if (progress.complete() && debug_) handlerOnProgressDone();
    raiseEvent(EngineEvent::PRELOADER_PROGRESS,
               rt::Map{{"proc", percent}, {"loaded", progress.loaded}, {"total", progress.total}});
}

// Runs again on each awaited event and checks all eight sources afresh. With two missing it
// subscribes to two events; the first to come drops both subscriptions and leaves one new one, and
// the second completes the start. A source must set its flag before raising its event, as
// ModuleSiteList does, or this would wait for an event that has already passed.
void ModulePreloader::handlerOnProgressDone() {
    progressTimer_.end();
    awaitedSources_.clear();

    const std::pair<bool, std::string_view> sources[] = {
        {EngineGlobal::module_get_set().set_initialized(), EngineEvent::SET_INITIALIZED},
        {EngineGlobal::module_get_level().level_initialized(), EngineEvent::LEVEL_INITIALIZED},
        {EngineGlobal::module_get_avatar().avatar_initialized(), EngineEvent::AVATAR_INITIALIZED},
        {EngineGlobal::module_site_list().loaded(), EngineEvent::SITE_LIST_ON_DATA},
        {EngineGlobal::module_game_info().loaded(), EngineEvent::GAME_INFO_ON_DATA},
        {EngineGlobal::module_achivments().achivment_initialized(), EngineEvent::ACHIVMENT_LIST_ON_DATA},
        {EngineGlobal::module_get_challenge().challenge_initialized(), EngineEvent::CHALLENGE_INITIALIZED},
        {EngineGlobal::module_external_api().external_api_initialized(),
         EngineEvent::EXTERNAL_API_INITIALIZED},
    };
    bool allReady = true;
    for (const auto& [ready, event] : sources) {
        if (!ready) awaitedSources_ += onEvent(event, [this] { handlerOnProgressDone(); });
        allReady = allReady && ready;
    }
    if (allReady) handlerLoadingGameComplete();
}

void ModulePreloader::handlerLoadingGameComplete() {
    if (EngineGlobal::module_get_challenge().challenge().challenge_id()) {
        execute(":form:challenge:set:challenge");
    } else {
        raiseEvent(EngineEvent::PRELOADER_COMPLETED);
    }
}

}  // namespace engine
