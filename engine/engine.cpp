/*
 * Connects the engine's modules with the facade. The constructor sets up the global state, the
 * listeners and the commands; after that, modules raise events on the shared bus, and the
 * listeners here update the state and report to the facade through `sendMessage`. Dialogs run in a
 * modal state that `iniScreenParams` enters and `restoreScreenParams` leaves, and
 * `handlerFormClose` turns the reason for closing a form into the message that goes out.
 */
#include "engine/engine.h"

#include <algorithm>
#include <array>

#include "api/events.h"
#include "api/global.h"
#include "api/links.h"
#include "api/tracker_actions.h"
#include "engine/analytics.h"
#include "engine/engine_dictionary.h"
#include "engine/engine_global.h"
#include "engine/engine_switches.h"
#include "engine/events/bus.h"
#include "engine/modules/fetch_modules.h"
#include "engine/modules/module_game_info.h"
#include "engine/modules/module_main_background.h"
#include "engine/modules/module_portal_communicator.h"
#include "engine/modules/module_top_panel.h"
#include "engine/remoting/user_gateway.h"
#include "runtime/display/context_menu.h"
#include "runtime/motion/schedule.h"

namespace engine {
namespace {

using Close = EngineCloseEvent;
using Message = api::VerimondApiEvent;
constexpr std::string_view TRACKER_API = api::VerimondApiTrackerActions::TRACKER_API;

// Pairs a reason for closing with the message it becomes. With `tracked` false the message is sent
// but not reported to analytics.
struct CloseRoute {
    std::string_view reason;
    std::string_view message;
    bool tracked = true;
};

// The other reasons are a child module's, and only its parent acts on them.
constexpr CloseRoute CLOSE_ROUTES[] = {
    {Close::PRELOADER_ON_RESULT, Message::API_INITIALISED},
    {Close::SET_ON_CLOSE_BUTTON, Message::SEND_SET_CANCELED},
    {Close::SET_ON_RESULT, Message::SEND_SET_DONE},
    {Close::GALLERY_ON_CLOSE_BUTTON, Message::SEND_GALLERY_CANCELED},
    {Close::GALLERY_ON_RESULT, Message::SEND_GALLERY_DONE},
    {Close::SEND_LEVEL_ON_CLOSE_BUTTON, Message::SEND_LEVEL_CANCELED},
    {Close::SEND_LEVEL_ON_RESULT, Message::SEND_LEVEL_DONE},
    {Close::RATE_LEVEL_ON_CLOSE_BUTTON, Message::RATE_LEVEL_CANCELED},
    {Close::RATE_LEVEL_ON_RESULT, Message::RATE_LEVEL_DONE},
    {Close::AVATAR_ON_CLOSE_BUTTON, Message::SEND_AVATAR_CANCELED},
    {Close::AVATAR_ON_RESULT, Message::SEND_AVATAR_DONE, false},
    {Close::VIEW_SCORE_ON_CLOSE_BUTTON, Message::VIEW_SCORE_DONE},
    {Close::SUBMIT_SCORE_ON_CLOSE_BUTTON, Message::SEND_SCORE_CANCELED},
    {Close::SUBMIT_SCORE_ON_RESULT, Message::SEND_SCORE_DONE},
    {Close::PAUSE_ON_RESULT, Message::PAUSE_OFF, false},
    {Close::VIEW_ACHIVMENTS_CLOSE_BUTTON, Message::VIEW_MEDALS_DONE},
};

// Goes out on the shared bus as 1 or 0, unlike the messages of `sendMessage`, which the engine
// raises on itself.
void announceModal(bool modal) {
    api::VerimondApiInternalEvent event(api::VerimondApiInternalEvent::ENGINE_MODAL_FORM);
    event.value = modal ? 1 : 0;
    bus().dispatchEvent(event);
}

}  // namespace

Engine::Engine() {
    api::VerimondApiGlobal::allowTrustedDomains();
    EngineGlobal::ini();
    EngineGlobal::setEngine(*this);
    // The engine is made on a turn before the one that starts it, which is long enough without its texts; in
    // a browser frames come between the two, in which the engine makes what its start would make first.
    EngineDictionary::read();
    // Each is about as long as a turn on a slow phone should be.
    aheadSteps_ = {[] { EngineGlobal::readStore(); }, [] { EngineGlobal::module_achivments(); },
                   [] { EngineGlobal::module_preloader(); }};
    makeAheadOfStart();

    setContextMenu(std::make_shared<rt::ContextMenu>());
    contextMenu()->customItems.push_back({.caption = std::string(EngineGlobal::version), .enabled = false});

    iniEvents();
    addSwitchCommands();
    addQueryCommands();
    addServiceCommands();
    addDialogCommands();
    addSharingCommands();
}

// Runs the queued steps one to a callback: the next is scheduled only after the current one has
// returned, and an empty queue ends the chain.
void Engine::makeAheadOfStart() {
    if (aheadSteps_.empty()) return preparing_.end();
    preparing_ = rt::afterFramesAlone(1, [this] {
        const auto step = std::move(aheadSteps_.front());
        aheadSteps_.pop_front();
        step();
        makeAheadOfStart();
    });
}

// These listeners come before any module's, so a module always finds the engine's state up to date.
void Engine::iniEvents() {
    const auto on = [this](std::string_view type, auto handler) { events_ += onEvent(type, handler); };
    // Stores the setting before announcing it, so that a listener that reads the store finds the
    // new value. The handlers below capture this lambda by copy, because the local is gone by the
    // time they run.
    const auto keep = [this](std::string_view key, std::string_view message, const rt::Value& value) {
        EngineGlobal::setSharedObject(key, value);
        sendMessage(message, value);
    };

    on(EngineEvent::FORM_CLOSE, [this](const rt::Value& reason) { handlerFormClose(reason.toString()); });
    on(EngineEvent::PAUSE_ACTIVATE, [this] { sendMessage(Message::PAUSE_ON, EngineEvent::PAUSE_ACTIVATE); });
    on(EngineEvent::USER_IS_LOGINED, [this](const rt::Value& reply) { handlerUserIsLogined(reply); });
    on(EngineEvent::USER_IS_LOGOUTED, [this] { handlerUserIsLogouted(); });

    on(EngineEvent::CHANGE_LANGUAGE, [keep] {
        // Updated first, so that the game info already has the new language when the message goes
        // out.
        EngineGlobal::game_info().setLanguage(EngineDictionary::language());
        keep(EngineGlobal::LANGUAGE, Message::LANGUAGE_ON_CHANGE, EngineDictionary::language());
    });
    on(EngineEvent::CHANGE_MUSIC,
       [keep] { keep(EngineGlobal::MUSIC, Message::MUSIC_ON_CHANGE, EngineMusic::music()); });
    on(EngineEvent::CHANGE_SOUND,
       [keep] { keep(EngineGlobal::SOUND, Message::SOUND_ON_CHANGE, EngineSound::sound()); });

    on(EngineEvent::SET_INITIALIZED,
       [this] { sendMessage(Message::CURRENT_SET_ON_DATA, EngineGlobal::module_get_set().getGlobalSet()); });
    on(EngineEvent::LEVEL_INITIALIZED, [this] {
        sendMessage(Message::CURRENT_LEVEL_ON_DATA, EngineGlobal::module_get_level().getGlobalLevel());
    });
    on(EngineEvent::AVATAR_INITIALIZED, [this] {
        sendMessage(Message::CURRENT_AVATAR_ON_DATA, EngineGlobal::module_get_avatar().getGlobalAvatar());
    });

    on(EngineEvent::ACHIVMENT_LIST_ON_DATA, [this] { sendMessage(Message::MEDALS_ON_DATA); });
    on(EngineEvent::TAKE_ACHIVMENT, [this] {
        trackEvent(TRACKER_API, Message::MEDALS_ON_CHANGE);
        sendMessage(Message::MEDALS_ON_CHANGE);
    });
}

// A call while the state is already modal does nothing. Otherwise the dialog's own screen settings
// would be saved over the game's, and the game's could not be restored.
void Engine::iniScreenParams(bool showLoader) {
    if (modal_) return;
    modal_ = true;
    announceModal(true);

    rt::Stage& stage = EngineGlobal::stage();
    savedScreen_ = {stage.align(), stage.scaleMode(), stage.displayState()};
    ScreenParams().applyTo(stage);
    EngineGlobal::module_main_background().activate({showLoader});
}

// Undoes `iniScreenParams`, and does nothing outside the modal state. It also forgets the
// remembered command, so a caller that still needs it must copy it first. The end of the modal
// state is announced before the stage gets its old settings back.
void Engine::restoreScreenParams() {
    if (!modal_) return;
    lastArguments_.reset();
    modal_ = false;
    scoreHoldsModal_ = false;
    EngineGlobal::module_main_background().clearModule();
    announceModal(false);
    savedScreen_.applyTo(EngineGlobal::stage());
}

void Engine::ScreenParams::applyTo(rt::Stage& stage) const {
    stage.setAlign(align);
    stage.setScaleMode(scale);
    stage.setDisplayState(state);
}

// For a reason in the table, the modal state is left first, then the message is tracked and sent.
// A game that answers the message by opening another dialog can therefore enter the state afresh.
// Login reasons have a handler of their own, and an unlisted reason is ignored.
void Engine::handlerFormClose(std::string_view reason) {
    if (reason == Close::LOGIN_ON_CLOSE_BUTTON || reason == Close::LOGIN_ON_RESULT) {
        return handlerLoginClose();
    }

    const auto* route = std::find_if(std::begin(CLOSE_ROUTES), std::end(CLOSE_ROUTES),
                                     [&](const CloseRoute& candidate) { return candidate.reason == reason; });
    if (route == std::end(CLOSE_ROUTES)) return;

    const bool endsScore =
        reason == Close::SUBMIT_SCORE_ON_CLOSE_BUTTON || reason == Close::SUBMIT_SCORE_ON_RESULT;
    // A score form ends the modal state only if `scoreHoldsModal_` is set; the other listed
    // reasons end it regardless.
    if (!endsScore || scoreHoldsModal_) restoreScreenParams();
    if (reason == Close::PRELOADER_ON_RESULT) {
        // The press that closes the start-up screen boots the game on the next turn; the portal link and the
        // top panel wait for the turn after, so that neither the press nor the boot runs long.
        afterPreloading_ = rt::afterFramesAlone(2, [this] {
            afterPreloading_.end();
            iniAfterPreloading();
        });
    }
    if (route->tracked) trackEvent(TRACKER_API, route->message);
    sendMessage(route->message, reason);
    // Both ways of closing the rating form also select the link to the game's levels, after the
    // message has gone out.
    if (reason == Close::RATE_LEVEL_ON_CLOSE_BUTTON || reason == Close::RATE_LEVEL_ON_RESULT) {
        EngineGlobal::module_portal_communicator().linkSelect(api::VerimondApiLinks::TO_GAME_LEVELS);
    }
}

// Acts only when the login was the main module, and clears that mark at once, so a second close
// event does nothing. If {"x", 1} was remembered, the modal state is left and `action` gets {"x",
// 1} again, whether the form closed by its button or with a result.
void Engine::handlerLoginClose() {
    if (!std::exchange(loginIsMainModule_, false)) return;
    // Copied because `restoreScreenParams` resets `lastArguments_`.
    const std::optional<rt::List> remembered = lastArguments_;
    restoreScreenParams();
    if (remembered) action(*remembered);
}

// The panel's module is activated in either case, but the panel is set up only when the game info
// asks for one.
void Engine::iniAfterPreloading() {
    EngineGlobal::module_portal_communicator().activate();
    EngineGlobal::module_top_panel().activate();
    const ModuleGameInfo& game = EngineGlobal::module_game_info();
    if (!game.top_panel()) return;
    EngineGlobal::module_top_panel().iniPanel(game.top_panel_profile(), game.top_panel_music(),
                                              game.top_panel_sound(), game.top_panel_language(),
                                              game.top_panel_pause(), game.top_panel_full_screen());
}

void Engine::handlerUserIsLogined(const rt::Value& reply) {
    trackEvent(TRACKER_API, "event_logined");
    EngineGlobal::login = true;
    // NO_SESSION stands in when the reply has no text for the session id.
    EngineGlobal::setSessionId(reply[UserGateway::USER_SESSION_ID].textOr(EngineGlobal::NO_SESSION));
    EngineGlobal::setUserProfile(StructureProfile(reply[UserGateway::USER_PROFILE]));
}

// Mirrors the login: the flag, the session id and the profile are reset together, so none outlives
// the others.
void Engine::handlerUserIsLogouted() {
    trackEvent(TRACKER_API, "event_logouted");
    EngineGlobal::login = false;
    EngineGlobal::setSessionId(EngineGlobal::NO_SESSION);
    EngineGlobal::setUserProfile(StructureProfile(nullptr));
}

// The facade listens on the engine object, so the event is dispatched there and not on the bus.
void Engine::sendMessage(std::string_view event, rt::Value value, int errorId) {
    api::VerimondApiInternalEvent message(api::VerimondApiInternalEvent::ENGINE_SEND_MESSAGE);
    message.message.emplace(event, std::move(value), errorId);
    dispatchEvent(message);
}

// In debug mode nothing is reported, while the messages to the facade still go out.
void Engine::trackEvent(std::string_view action, std::string_view label, double value) const {
    if (!debugMode_) sendAnalyticsEvent(action, label, value);
}

}  // namespace engine
