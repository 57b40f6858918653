/*
 * Carries commands from the game to the engine and sends events to listeners through one shared
 * dispatcher. action hands start commands to start and the rest to the engine, filling a null
 * answer from the state kept in VerimondApiGlobal. The first start with a stage records names,
 * flags and language, adds the listeners that keep this state current, and only then connects the
 * bridge. Its command reaches the engine when INI_ENGINE_COMPLETED arrives; later starts are
 * forwarded at once.
 */
#include "api/extended.h"

#include "api/actions.h"
#include "api/engine_bridge.h"
#include "api/global.h"
#include "api/localization.h"
#include "api/utils/logger.h"
#include "runtime/data/settings.h"
#include "runtime/data/text.h"
#include "runtime/platform/host.h"

namespace api {
namespace {

using Global = VerimondApiGlobal;

/// Positions in the start command.
enum StartArgument : std::size_t { Stage = 1, Site, Partner, Game, Multilanguage };

Global::Name nameIn(const rt::Value& value) {
    return value.isText() ? value.optionalText() : std::nullopt;
}

// The local copy of the pointer keeps the engine alive for the whole call, even if Global::engine
// changes meanwhile. Without an engine the result is null, which sends action to its fallback.
rt::Value forward(rt::List arguments) {
    const auto engine = Global::engine;
    return engine ? engine->action(std::move(arguments)) : nullptr;
}

rt::Value forwardStart(rt::List arguments, std::shared_ptr<VerimondApiGameInfo> info) {
    arguments.emplace_back(std::move(info));
    return forward(std::move(arguments));
}

// Reads Global::multilanguage, so start sets that first. With the flag on, language=uk in the page
// parameters gives "uk", which setLanguage turns into UKR if the game offers it.
std::string startLanguage() {
    if (!Global::multilanguage) return std::string(LanguageCodes::ENG);
    const std::string asked = Global::page_params()["language"].textOr();
    return asked.empty() ? rt::host().facts().language : asked;
}

template <class Apply>
void follow(std::string_view type, Apply apply) {
    VerimondApiExtended::addEventListener(type, [apply](const VerimondApiEvent& event) {
        apply(event.message->value());
    }).detach();
}

/// Added before any listener of the game, which therefore finds the new state.
void followSwitches() {
    follow(VerimondApiEvent::LANGUAGE_ON_CHANGE,
           [](const rt::Value& code) { VerimondApiLocalization::setLanguage(code.optionalText()); });
    follow(VerimondApiEvent::MUSIC_ON_CHANGE, [](const rt::Value& on) { Global::music = on.toBoolean(); });
    follow(VerimondApiEvent::SOUND_ON_CHANGE, [](const rt::Value& on) { Global::sound = on.toBoolean(); });
}

void openHomePage(const std::string& link) {
    Global::getURL(rt::settings().homePage(Global::site_name().value_or("")) +
                   "?utm_campaign=" + rt::percentEncode(Global::game_name.value_or("")) +
                   "&utm_source=" + rt::percentEncode(Global::domain()) + "&utm_medium=error_navigate_api[" +
                   rt::percentEncode(link) + "]");
}

rt::Value fallbackFor(std::string_view command) {
    if (command == VerimondApiActions::GET_LANGUAGE) return Global::language();
    if (command == VerimondApiActions::GET_SOUND) return Global::sound;
    if (command == VerimondApiActions::GET_MUSIC) return Global::music;
    if (command == VerimondApiInternalActions::GET_GAME_PARAM) return true;
    return nullptr;
}

}  // namespace

rt::Value VerimondApiExtended::action(rt::List arguments) {
    const rt::Value given = arguments;
    const std::string command = nameIn(given[std::size_t{0}]).value_or("");
    if (command == VerimondApiActions::INI) return start(std::move(arguments));

    const rt::Value answer = forward(std::move(arguments));
    // Anything but a strict true counts as failure, so a navigate sent before there is an engine
    // also opens the home page. The link is read from given because arguments has been moved away.
    if (command == VerimondApiActions::NAVIGATE && !answer.strictlyEquals(true))
        openHomePage(given[1].toString());
    // A false from the engine is an answer and is kept; the fallback replaces only a nullish one.
    return answer.isNullish() ? fallbackFor(command) : answer;
}

rt::EventDispatcher& VerimondApiExtended::dispatcher() {
    // Never destroyed: other statics may still hold subscriptions at exit.
    static auto& dispatcher = *new rt::EventDispatcher;
    return dispatcher;
}

void VerimondApiExtended::raise(const VerimondApiMessage& message) {
    VerimondApiEvent event(message.event());
    event.message = message;
    dispatcher().dispatchEvent(event);
}

rt::Value VerimondApiExtended::start(rt::List arguments) {
    static EngineBridge* bridge = nullptr;

    const rt::Value given = arguments;
    const auto stage = given[Stage].as<rt::Stage>();
    // Returns before anything is recorded or bridge is set, so a later start with a stage still
    // runs the full first start.
    if (!stage) {
        raise(VerimondApiMessage(VerimondApiEvent::ERROR, nullptr, ErrorId::NO_STAGE));
        return nullptr;
    }
    Global::stage = stage;
    if (bridge) return forwardStart(std::move(arguments), Global::getGameInfo());

    GlobalTrace.ini(stage.get(), "VerimondApi");
    Global::allowTrustedDomains();
    Global::setSiteName(nameIn(given[Site]));
    Global::setPartnerName(nameIn(given[Partner]));
    Global::game_name = nameIn(given[Game]);
    Global::multilanguage = given[Multilanguage].strictlyEquals(true);
    Global::setLanguage(startLanguage());
    followSwitches();

    // The start command is the only one that waits for the engine; the others get their fallbacks.
    addEventListener(VerimondApiInternalEvent::INI_ENGINE_COMPLETED, [arguments] {
        // The info is built when the event arrives, so it holds a language changed since the start
        // command.
        forwardStart(arguments, Global::getRecordedGameInfo());
    }).detach();
    // Comes after the listener above, so a completion event raised during connect is not missed. A
    // set bridge also marks the first start as done.
    bridge = new EngineBridge;
    bridge->connect();
    return nullptr;
}

}  // namespace api
