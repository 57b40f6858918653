/*
 * Raises PAUSE_ACTIVATE before the base class activates the dialog, so listeners hear of the pause
 * first; the dialog's handlerOnResult closes the module with PAUSE_ON_RESULT.
 */
#include "engine/modules/module_pause.h"

#include "engine/engine_global.h"
#include "engine/events/bus.h"

namespace engine {

ModulePause& EngineGlobal::module_pause() {
    return single<ModulePause>();
}

ModulePause::ModulePause() : PrototypeModule(MODULE_NAME, ModuleDescription::embedded("module_pause")) {
    addFunction("handlerOnResult", [] { raiseClose(EngineCloseEvent::PAUSE_ON_RESULT); });
}

void ModulePause::onActivate(const rt::Value& arguments) {
    raiseEvent(EngineEvent::PAUSE_ACTIVATE);
    PrototypeModule::onActivate(arguments);
}

}  // namespace engine
