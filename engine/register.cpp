/*
 * Registers the engine's gateways, forms, modules and the engine itself with the runtime, so that
 * they can be reached by a text instead of a type. registerEngine is the entry point and calls the
 * group functions in turn; none of these registrations happens before that call. Gateways and the
 * engine get a factory through registerPlain, forms are given to registerForm by type, and modules
 * to registerModule by their accessor in EngineGlobal.
 */
#include "engine/register.h"

#include "engine/engine.h"
#include "engine/engine_global.h"
#include "engine/forms/form_achivments.h"
#include "engine/forms/form_alert.h"
#include "engine/forms/form_challenge.h"
#include "engine/forms/form_login.h"
#include "engine/forms/form_pause.h"
#include "engine/forms/form_preloader.h"
#include "engine/forms/form_rate_level.h"
#include "engine/forms/form_send_url_to_friends.h"
#include "engine/forms/form_submit_score.h"
#include "engine/forms/form_top_panel.h"
#include "engine/forms/form_view_achivments.h"
#include "engine/forms/form_view_score.h"
#include "engine/forms/picture_forms.h"
#include "engine/modules/fetch_modules.h"
#include "engine/modules/level_modules.h"
#include "engine/modules/module_achivments.h"
#include "engine/modules/module_context_menu.h"
#include "engine/modules/module_external_ads.h"
#include "engine/modules/module_external_api.h"
#include "engine/modules/module_game_info.h"
#include "engine/modules/module_login.h"
#include "engine/modules/module_main_background.h"
#include "engine/modules/module_mini_language_selector.h"
#include "engine/modules/module_pause.h"
#include "engine/modules/module_portal_communicator.h"
#include "engine/modules/module_preloader.h"
#include "engine/modules/module_send_url_to_friends.h"
#include "engine/modules/module_site_list.h"
#include "engine/modules/module_submit_score.h"
#include "engine/modules/module_top_panel.h"
#include "engine/modules/module_view_achivments.h"
#include "engine/modules/module_view_score.h"
#include "engine/modules/picture_modules.h"
#include "engine/modules/prototype_module.h"
#include "engine/remoting/game_gateway.h"
#include "engine/remoting/user_gateway.h"

namespace engine {
namespace {

// The factory makes a new Class on each call and is registered under Base. Class therefore needs a
// constructor that can be called without arguments, and its shared pointer must convert to one of
// Base. Both types are spelled out at the call, as neither can be deduced from the name.
template <class Base, class Class>
void registerPlain(std::string_view className) {
    rt::registerClass<Base>(className, [] { return std::make_shared<Class>(); });
}

// Each text repeats the class name beside it. The compiler checks the type but not the text, so
// renaming a class does not change the name it is registered under.
void registerForms() {
    registerForm<FormAchivments>("FormAchivments");
    registerForm<FormAlert>("FormAlert");
    registerForm<FormChallenge>("FormChallenge");
    registerForm<FormLogin>("FormLogin");
    registerForm<FormLoginWaitingRequest>("FormLoginWaitingRequest");
    registerForm<FormPause>("FormPause");
    registerForm<FormPreloader>("FormPreloader");
    registerForm<FormRateLevel>("FormRateLevel");
    registerForm<FormSendGallery>("FormSendGallery");
    registerForm<FormSendLevel>("FormSendLevel");
    registerForm<FormSendUrlToFriends>("FormSendUrlToFriends");
    registerForm<FormSubmitScore>("FormSubmitScore");
    registerForm<FormTopPanel>("FormTopPanel");
    registerForm<FormViewAchivments>("FormViewAchivments");
    registerForm<FormViewScore>("FormViewScore");
}

// Each name equals that of its accessor in EngineGlobal. A slip in the text still compiles and
// shows only when the module is looked up by name.
void registerServiceModules() {
    registerModule("module_context_menu", &EngineGlobal::module_context_menu);
    registerModule("module_external_ads", &EngineGlobal::module_external_ads);
    registerModule("module_external_api", &EngineGlobal::module_external_api);
    registerModule("module_game_info", &EngineGlobal::module_game_info);
    registerModule("module_get_avatar", &EngineGlobal::module_get_avatar);
    registerModule("module_get_challenge", &EngineGlobal::module_get_challenge);
    registerModule("module_get_level", &EngineGlobal::module_get_level);
    registerModule("module_get_set", &EngineGlobal::module_get_set);
    registerModule("module_main_background", &EngineGlobal::module_main_background);
    registerModule("module_portal_communicator", &EngineGlobal::module_portal_communicator);
    registerModule("module_preloader_language_selector", &EngineGlobal::module_preloader_language_selector);
    registerModule("module_site_list", &EngineGlobal::module_site_list);
}

// The same pairing of name and accessor holds here. A new module needs its accessor in
// EngineGlobal as well as a line in one of these lists.
void registerFormModules() {
    registerModule("module_achivments", &EngineGlobal::module_achivments);
    registerModule("module_login", &EngineGlobal::module_login);
    registerModule("module_pause", &EngineGlobal::module_pause);
    registerModule("module_preloader", &EngineGlobal::module_preloader);
    registerModule("module_rate_level", &EngineGlobal::module_rate_level);
    registerModule("module_save_avatar", &EngineGlobal::module_save_avatar);
    registerModule("module_send_gallery", &EngineGlobal::module_send_gallery);
    registerModule("module_send_level", &EngineGlobal::module_send_level);
    registerModule("module_send_set", &EngineGlobal::module_send_set);
    registerModule("module_send_url", &EngineGlobal::module_send_url);
    registerModule("module_submit_score", &EngineGlobal::module_submit_score);
    registerModule("module_top_panel", &EngineGlobal::module_top_panel);
    registerModule("module_view_achivments", &EngineGlobal::module_view_achivments);
    registerModule("module_view_score", &EngineGlobal::module_view_score);
}

}  // namespace

void registerEngine() {
    // Both gateways are registered under their common base, so code that creates one by name
    // handles it as a RemotingEngineGateway. The factory gives no address, and GameGateway's
    // constructor then passes an empty one to its base.
    registerPlain<RemotingEngineGateway, UserGateway>("UserGateway");
    registerPlain<RemotingEngineGateway, GameGateway>("GameGateway");
    registerForms();
    registerServiceModules();
    registerFormModules();
    // The name is a constant of the facade's own class, so it is not spelled out a second time
    // here, and the engine is created as an api::PortalEngine.
    registerPlain<api::PortalEngine, Engine>(api::PortalEngine::CLASS_NAME);
}

}  // namespace engine
