/*
 * Turns a command into a call: action() looks its first argument up in the table that the methods
 * below fill, hands the whole command to the handler found and returns the answer. The start is a
 * command too, but it reads its arguments and then queues its work in startSteps_, from which a
 * frame callback takes a step a turn. A command that comes in the meantime first runs what is left
 * of that queue. The handlers mostly unpack arguments and pass them on to the modules, the skin
 * manager and the static state of the engine.
 */
#include "api/actions.h"
#include "api/events.h"
#include "api/links.h"
#include "api/portals.h"
#include "api/tracker_actions.h"
#include "engine/engine.h"
#include "engine/engine_dictionary.h"
#include "engine/engine_global.h"
#include "engine/engine_links.h"
#include "engine/engine_switches.h"
#include "engine/engine_utils.h"
#include "engine/gallery/gallery_manager.h"
#include "engine/modules/fetch_modules.h"
#include "engine/modules/module_achivments.h"
#include "engine/modules/module_context_menu.h"
#include "engine/modules/module_external_ads.h"
#include "engine/modules/module_external_api.h"
#include "engine/modules/module_game_info.h"
#include "engine/modules/module_portal_communicator.h"
#include "engine/modules/module_preloader.h"
#include "engine/modules/module_site_list.h"
#include "engine/modules/module_top_panel.h"
#include "engine/skins/skin_manager.h"

namespace engine {
namespace {

using Actions = api::VerimondApiActions;
using Links = api::VerimondApiLinks;
using Tracker = api::VerimondApiTrackerActions;

// Command names, each with the class its element has in the forms skin. The table has static
// storage, so the handlers made from it may refer to its entries for as long as the program runs.
constexpr std::pair<std::string_view, std::string_view> FORMS_SKIN_ELEMENTS[] = {
    {Actions::GET_PRINT_IMAGE_BUTTON, "AssetButtonPrint"},
    {Actions::GET_SEND_SET_BUTTON, "AssetButtonSendSet"},
    {Actions::GET_SEND_IMAGE_GALLERY_BUTTON, "AssetButtonSendGallery"},
    {Actions::GET_SAVE_IMAGE_BUTTON, "AssetButtonSave"},
    {Actions::GET_FACEBOOK_LOGO, "AssetFacebookButtonSkin"},
    {Actions::GET_TWITTER_LOGO, "AssetTwitterButtonSkin"},
    {Actions::GET_APPLE_APP_STORE_LOGO, "AssetAppStore"},
    {Actions::GET_ANDROID_APP_STORE_LOGO, "AssetAndroid"},
    {Actions::GET_BLACKBERRY_APP_STORE_LOGO, "AssetBlackBerry"},
};

std::shared_ptr<rt::MovieClip> formsElement(std::string_view className) {
    return EngineGlobal::skin_manager().getElementFromSkin(SkinManager::FORMS_SKIN, className);
}

// Nothing is returned both when the partner's entry is not found and when it has no skin, so a
// partner without a skin has no link either.
std::optional<std::string> partnerLink() {
    const SkinItem* partner = EngineGlobal::skin_manager().getSkinFast(SkinManager::PRELOADER_FRIEND_SKIN);
    return partner && partner->skin() ? std::optional(partner->link()) : std::nullopt;
}

/// The portal's own page can show these beside the game.
bool isGameLink(std::string_view id) {
    return id == Links::TO_GAME_ACHIVMENTS || id == Links::TO_GAME_SCORE || id == Links::TO_GAME_SHARE ||
           id == Links::TO_GAME_WALKTHROUGH || id == Links::TO_GAME_LEVELS ||
           id == Links::TO_GAME_IMAGE_GALLERY;
}

}  // namespace

// The handler's answer goes back to the caller. An unknown name gives null, and the NOT_SUPPORTED
// error goes out as an event, so the caller can't tell it from a handler without an answer by the
// returned value alone.
rt::Value Engine::action(rt::List arguments) {
    // A command finds what it would have found had the whole start run in one turn.
    finishStart();
    const Command command(std::move(arguments));
    const auto found = commands_.find(command[0].toString());
    if (found != commands_.end()) return found->second(command);
    refuse(api::ErrorId::NOT_SUPPORTED);
    return nullptr;
}

void Engine::addSwitchCommands() {
    addCommand(Actions::GET_LANGUAGE, &EngineDictionary::language);
    addCommand(Actions::GET_MUSIC, &EngineMusic::music);
    addCommand(Actions::GET_SOUND, &EngineSound::sound);
    addCommand(Actions::SET_LANGUAGE,
               [](const Command& command) { EngineDictionary::setLanguage(command[1].optionalText()); });
    // A missing or null argument sets the present value again instead of being read as a boolean,
    // so the command without an argument switches nothing off. SET_SOUND does the same.
    addCommand(Actions::SET_MUSIC, [](const Command& command) {
        EngineMusic::setMusic(command[1].isNullish() ? EngineMusic::music() : command[1].toBoolean());
    });
    addCommand(Actions::SET_SOUND, [](const Command& command) {
        EngineSound::setSound(command[1].isNullish() ? EngineSound::sound() : command[1].toBoolean());
    });
}

// The modules and managers are looked up inside the handlers, when a command runs, so filling the
// table doesn't call for them.
void Engine::addQueryCommands() {
    addCommand(Actions::GET_SITE_NAME, &EngineGlobal::site_name);
    addCommand(Actions::GET_PARTNER_NAME, &EngineGlobal::partner_name);
    addCommand(Actions::GET_PARTNER_LINK, &partnerLink);
    addCommand(Actions::GET_CURRENT_SET, [] { return EngineGlobal::module_get_set().getGlobalSet(); });
    addCommand(Actions::GET_CURRENT_LEVEL, [] { return EngineGlobal::module_get_level().getGlobalLevel(); });
    addCommand(Actions::GET_CURRENT_AVATAR,
               [] { return EngineGlobal::module_get_avatar().getGlobalAvatar(); });
    addCommand(Actions::GET_CONTEXT_MENU,
               [] { return EngineGlobal::module_context_menu().getContextMenu(); });
    addCommand(api::VerimondApiInternalEvent::GET_GAME_INFO, [](const Command& command) {
        return EngineGlobal::module_game_info().getGameInfo(command[1].toString());
    });

    // The reference captured here is to the entry of the static table, not to the loop's variable,
    // so it stays valid after the loop has ended.
    for (const auto& element : FORMS_SKIN_ELEMENTS) {
        addCommand(element.first, [&element] { return formsElement(element.second); });
    }
    addCommand(Actions::GET_PORTAL_LOGO,
               [] { return formsElement(api::VerimondApiPortals::logoSkin(EngineGlobal::site_name())); });
    addCommand(Actions::GET_PARTNER_LOGO, [] {
        return EngineGlobal::skin_manager().getElementFromSkin(SkinManager::PRELOADER_FRIEND_SKIN, "Logo");
    });
}

void Engine::addServiceCommands() {
    addCommand(Actions::INI, [this](const Command& command) { start(command); });
    addCommand(Actions::NAVIGATE, [this](const Command& command) {
        navigate(command[1].toString());
        return true;
    });
    // The third argument serves twice: as the label of the tracked click and as the medium that
    // getURL() adds to the address. Without a window name the link opens in a new one.
    addCommand(Actions::GETURL, [this](const Command& command) {
        trackEvent(Tracker::TRACKER_CLICK, command[3].toString());
        EngineGlobal::getURL(command[1].toString(), command[2].textOr("_blank"), command[3].optionalText());
        return true;
    });
    // A third argument that is no number arrives as not-a-number, which is also what trackEvent()
    // takes by default when an event has no value.
    addCommand(Actions::TRACK_EVENT, [this](const Command& command) {
        trackEvent(command[1].toString(), command[2].toString(), command[3].toNumber());
    });
    addCommand(Actions::SAVE_IMAGE, [this](const Command& command) { saveImage(command); });
    addCommand(Actions::PRINT_IMAGE, [this](const Command& command) { printImage(command); });
    // The medal goes to the engine's own list, which GET_MEDALS reads, and then with the same
    // three values to the external API.
    addCommand(Actions::UNLOCK_MEDAL, [](const Command& command) {
        const std::string id = command[1].toString();
        const std::string name = command[2].toString();
        const double value = command[3].toNumber();
        EngineGlobal::module_achivments().takeAchivment(id, name, value);
        EngineGlobal::module_external_api().unlock_achivment(id, name, value);
    });
    addCommand(Actions::GET_MEDALS, [this](const Command& command) {
        track(command);
        return EngineGlobal::module_achivments().getAchivmentsList();
    });
    addCommand(Actions::INI_TOP_PANEL, [](const Command& command) {
        // The command has sound before music; the panel has them the other way round.
        const auto flag = [&command](std::size_t position) { return command[position].toBoolean(); };
        EngineGlobal::module_top_panel().iniPanel(flag(1), flag(3), flag(2), flag(4), flag(5), flag(6));
    });
    // An argument that is no display object is passed on as a null pointer.
    addCommand(Actions::INI_EXTERNAL_DISPLAY_OBJECT, [](const Command& command) {
        EngineGlobal::module_external_api().setExternalDisplayObject(
            command[1].toString(), command[2].as<rt::DisplayObject>().get(),
            command[3].as<rt::DisplayObject>().get(), command[4].map());
    });
}

// The stage and the game info are read at once, because the queued steps use them on later turns.
// With two steps left of those made ahead, the queue holds six: those two, the three groups of
// modules and the start-up screen.
void Engine::start(const Command& command) {
    // The steps made ahead are about to move into startSteps_, so their own timer has to end
    // before they get another one.
    preparing_.end();
    EngineGlobal::setEngine(*this);
    readStartArguments(command);
    // A browser compiles each function as it first runs, and on a slow phone the whole start is too long for
    // one turn. What was not made ahead yet comes first, a step a turn as before. The start-up screen comes
    // last: it asks the modules how far they are, and misses nothing.
    startSteps_ = std::exchange(aheadSteps_, {});
    // The command is captured by value, since the last step runs on a later turn, when the
    // caller's command is gone. Nothing of an earlier start is lost by the assignment above, as
    // action() has emptied the queue by then.
    startSteps_.insert(
        startSteps_.end(),
        {[this] { activateHostingModules(); }, [this] { activateContentModules(); },
         [this] { activateKeepsakeModules(); }, [this, command] { showStartScreen(command); }});
    stepStartOnNextTurn();
}

void Engine::activateHostingModules() {
    EngineGlobal::module_external_api().activate();
    EngineGlobal::module_external_ads().activate({rt::share(EngineGlobal::stage())});
    EngineGlobal::module_context_menu().activate();
    EngineGlobal::module_site_list().activate();
    EngineGlobal::module_game_info().activate();
}

void Engine::activateContentModules() {
    EngineGlobal::module_get_set().activate();
    EngineGlobal::module_get_avatar().activate();
    EngineGlobal::module_get_level().activate();
    EngineGlobal::module_get_challenge().activate();
}

void Engine::activateKeepsakeModules() {
    EngineGlobal::module_achivments().activate();
    EngineGlobal::skin_manager().activate();
    EngineGlobal::gallery_manager().activate();

    // A session from the portal replaces the stored one. When the portal has none, the stored one
    // is left as it is.
    const std::string sessionId = EngineGlobal::module_portal_communicator().getSessionIDFromPortal();
    if (sessionId != EngineGlobal::NO_SESSION) EngineGlobal::setSessionId(sessionId);
    EngineGlobalTrace.ini(&EngineGlobal::stage(), "VerimondEngine");
}

void Engine::showStartScreen(const Command& command) {
    iniScreenParams(true);
    EngineGlobal::module_preloader().activate({command[6].toBoolean(), command[7].toBoolean()});
    // From here until a dialog replaces it, the command to run again after a sign-in is the start
    // itself.
    lastArguments_ = command.list();
    track(command);
}

void Engine::stepStartOnNextTurn() {
    // The step about to be taken is still in the queue, so more than one entry means that another
    // turn is needed: with four steps, the turns that see 4, 3 and 2 schedule a next one, and the
    // turn that sees 1 does not. Scheduling comes before the step, so that a command sent during
    // the step can end the new timer in finishStart() and run the rest itself.
    steppingStart_ = rt::afterFramesAlone(1, [this] {
        if (startSteps_.size() > 1) stepStartOnNextTurn();
        takeStartStep();
    });
}

void Engine::finishStart() {
    // The timer ends first. If it fired after the loop, takeStartStep() would take the front of an
    // empty queue.
    steppingStart_.end();
    while (!startSteps_.empty()) takeStartStep();
}

// The step leaves the queue before it runs. Should it lead back into action(), finishStart() then
// goes on with the next step instead of running this one twice.
void Engine::takeStartStep() {
    const auto step = std::move(startSteps_.front());
    startSteps_.pop_front();
    step();
}

void Engine::readStartArguments(const Command& command) {
    const auto stage = command[1].as<rt::Stage>();
    // The game info is the last argument, wherever that falls. A command that was found by its
    // name has at least that entry, so back() has something to return.
    const auto gameInfo = command.list().back().as<api::VerimondApiGameInfo>();
    // Both are checked before either is stored, so a bad start changes neither of them, nor the
    // debug mode or the ads setting.
    if (!stage || !gameInfo) return handlerTrace("Error: no display root or no game info");

    EngineGlobal::setStage(*stage);
    EngineGlobal::setGameInfo(*gameInfo);
    debugMode_ = command[7].toBoolean();
    // Without such an entry the present setting is kept.
    EngineGlobal::ads = command[8]["ads"].textOr(EngineGlobal::ads);
}

// The click is tracked whatever comes of it. The partner's logo opens a link if there is one and
// otherwise does nothing more. The portal is asked about game links alone, and its yes ends the
// matter: when linkSelect() returns false for TO_GAME_SCORE, the address from EngineLinks is
// opened, as for a link that is no game link.
void Engine::navigate(const std::string& linkId) {
    trackEvent(Tracker::TRACKER_CLICK, linkId);
    if (linkId == Links::TO_PARTNER_BY_LOGO) {
        if (const auto link = partnerLink()) EngineGlobal::getURL(*link, "_blank", linkId);
    } else if (!isGameLink(linkId) || !EngineGlobal::module_portal_communicator().linkSelect(linkId)) {
        EngineGlobal::navigateTo(EngineLinks::getURL(linkId));
    }
}

// A pause counts as a view, any other command as an API call, with the command's name as the
// label.
void Engine::track(const Command& command) const {
    const std::string name = command[0].toString();
    trackEvent(name == Actions::PAUSE ? Tracker::TRACKER_VIEW : Tracker::TRACKER_API, name);
}

void Engine::refuse(int errorId, rt::Value value) {
    sendMessage(api::VerimondApiEvent::ERROR, std::move(value), errorId);
}

}  // namespace engine
