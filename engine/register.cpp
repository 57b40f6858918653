#include "engine/register.h"

#include "engine/engine.h"
#include "engine/engine_global.h"
#include "engine/forms/form_alert.h"
#include "engine/forms/form_login.h"
#include "engine/forms/form_submit_score.h"
#include "engine/forms/form_view_score.h"
#include "engine/modules/module_login.h"
#include "engine/modules/module_submit_score.h"
#include "engine/modules/module_view_score.h"
#include "engine/modules/outside/advert_packages.h"
#include "engine/modules/prototype_module.h"
#include "engine/remoting/game_gateway.h"
#include "engine/remoting/user_gateway.h"

namespace engine {
namespace {

template <class Base, class Class = Base>
void registerPlain(std::string_view className) {
    rt::registerClass<Base>(className, [] { return std::make_shared<Class>(); });
}

void registerForms() {
    registerForm<FormAlert>("FormAlert");
    registerForm<FormLogin>("FormLogin");
    registerForm<FormLoginWaitingRequest>("FormLoginWaitingRequest");
    registerForm<FormSubmitScore>("FormSubmitScore");
    registerForm<FormViewScore>("FormViewScore");
}

void registerModules() {
    registerModule("module_login", &EngineGlobal::module_login);
    registerModule("module_submit_score", &EngineGlobal::module_submit_score);
    registerModule("module_view_score", &EngineGlobal::module_view_score);
}

}  // namespace

void registerEngine() {
    registerPlain<RemotingEngineGateway, UserGateway>("UserGateway");
    registerPlain<RemotingEngineGateway, GameGateway>("GameGateway");
    registerPlain<MochiadsPackage>(MochiadsPackage::CLASS_NAME);
    registerPlain<IntergiPackage>(IntergiPackage::CLASS_NAME);
    registerForms();
    registerModules();
    registerPlain<api::PortalEngine, Engine>(api::PortalEngine::CLASS_NAME);
}

}  // namespace engine
