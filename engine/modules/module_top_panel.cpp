/*
 * Keeps the panel's container as the last child of the stage and turns the panel's choices into
 * engine actions and events. `iniPanel` records the chosen parts as variables and also hands them
 * to the profile form if there is one, so it works before and after the form is built.
 */
#include "engine/modules/module_top_panel.h"

#include "engine/engine.h"
#include "engine/engine_global.h"
#include "engine/events/bus.h"
#include "engine/events/engine_actions.h"
#include "engine/remoting/user_gateway.h"

namespace engine {

ModuleTopPanel& EngineGlobal::module_top_panel() {
    return single<ModuleTopPanel>();
}

ModuleTopPanel::ModuleTopPanel()
    : PrototypeModule(MODULE_NAME, ModuleDescription::embedded("module_top_panel")) {
    container_->setName("top_panel");
    addFunction("startAction", [this] { execute(":form:profile:set:profile"); });
    addFunction("loginHandler", [] { EngineGlobal::engine().action({EngineActions::LOGIN}); });
    // A reply with an error code raises nothing, whereas the error handler below counts as a
    // sign-out.
    addFunction("handlerRemotingUserLogout", [](const rt::Value& reply) {
        if (UserGateway::codeOf(reply) == UserGateway::NO_ERROR) raiseEvent(EngineEvent::USER_IS_LOGOUTED);
    });
    // A player must be able to leave while the server is out of reach.
    addFunction("handlerErrorRemotingUserLogout", [] { raiseEvent(EngineEvent::USER_IS_LOGOUTED); });
}

void ModuleTopPanel::iniPanel(bool profile, bool music, bool sound, bool language, bool pause,
                              bool fullScreen) {
    variables_ = {{"b_profile", profile},   {"b_music", music}, {"b_sound", sound},
                  {"b_language", language}, {"b_pause", pause}, {"b_full_screen", fullScreen}};
    // The form takes the six values by position, so their order is part of the agreement with it.
    if (const auto panel = getFormByID(":form:profile")) {
        panel->iniData(rt::List{profile, music, sound, language, pause, fullScreen});
    }
}

void ModuleTopPanel::iniEvents() {
    PrototypeModule::iniEvents();
    events_ += rt::watchFrames([this] { handlerRander(); });
}

void ModuleTopPanel::handlerRander() {
    // Adding it again on every frame would have every frame painted.
    rt::Stage& stage = EngineGlobal::stage();
    // A container without a parent has been taken off the stage and must not be put back here.
    if (container_->parent() && stage.children().back() != container_) stage.addChild(container_);
}

}  // namespace engine
