#include "engine/register.h"

#include "engine/engine.h"
#include "engine/engine_global.h"
#include "engine/forms/form_alert.h"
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
}

void registerModules() {}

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
