/*
 * Keeps the state that the whole engine shares: the engine and the stage, the game info, the
 * user's profile and the local store. Much of the rest is worked out from the game info on
 * request, such as the domain from its address and the site's name from the domain. The store
 * files its fields under the game's name, so the game info has to be set before stored values are
 * read or written. Links to the outside are opened here too.
 */
#include "engine/engine_global.h"

#include <algorithm>

#include "api/global.h"
#include "api/params.h"
#include "engine/engine_dictionary.h"
#include "engine/engine_switches.h"
#include "engine/engine_utils.h"
#include "engine/modules/i_module.h"
#include "engine/modules/module_site_list.h"
#include "engine/query.h"
#include "engine/structure/structure_profile.h"
#include "runtime/data/class_registry.h"
#include "runtime/data/digest.h"
#include "runtime/data/error.h"
#include "runtime/data/settings.h"
#include "runtime/data/text.h"
#include "runtime/platform/host.h"
#include "runtime/store/store.h"

namespace engine {
namespace {

constexpr std::size_t HASH_BYTES = 16;

// Neither object is owned here, so both must outlive their use through these pointers.
Engine* engineObject = nullptr;
rt::Stage* displayRoot = nullptr;

rt::Store& localStore() {
    return rt::Store::open("verimond_shared_object");
}

// A switch that was never stored counts as on; it takes a stored false to turn it off.
bool storedSwitch(std::string_view key) {
    const rt::Value stored = EngineGlobal::getSharedObject(key);
    return stored.isNullish() || stored.toBoolean();
}

// Compares the site found from the game's address with the one the game info names. For an address
// the site list doesn't know, site_name() falls back to the game info, so the two are equal and
// the answer is false.
bool runsOnAnotherSite() {
    return EngineGlobal::site_name() != EngineGlobal::game_info().site_name();
}

// An empty text is refused, which checkEmail() relies on to reject empty parts.
bool consistsOf(std::string_view text, std::string_view characters) {
    return !text.empty() && text.find_first_not_of(characters) == std::string_view::npos;
}

}  // namespace

void EngineGlobal::ini() {
    rt::trace("ENGINE " + std::string(version));
}

Engine& EngineGlobal::engine() {
    if (!engineObject) throw rt::Error("the engine has not been created");
    return *engineObject;
}

void EngineGlobal::setEngine(Engine& engine) {
    engineObject = &engine;
}

rt::Stage& EngineGlobal::stage() {
    return displayRoot ? *displayRoot : rt::stage();
}

void EngineGlobal::setStage(rt::Stage& stage) {
    displayRoot = &stage;
}

IModule& EngineGlobal::module(std::string_view accessor) {
    return *rt::createClass<IModule>(accessor);
}

api::VerimondApiGameInfo& EngineGlobal::game_info() {
    return single<api::VerimondApiGameInfo>();
}

void EngineGlobal::setGameInfo(const api::VerimondApiGameInfo& info) {
    // The fields are copied into the one shared object, so references that game_info() has given
    // out stay valid. This comes first because the store is read under the game's name, and
    // setLanguage() needs the game's list of languages. The language the player has stored wins
    // over the one in the info.
    game_info().fromObject(info.toObject());
    const std::string language = getSharedObject(LANGUAGE).textOr();
    EngineDictionary::setLanguage(language.empty() ? info.language() : language);
    EngineMusic::setMusic(storedSwitch(MUSIC));
    EngineSound::setSound(storedSwitch(SOUND));
}

const StructureProfile& EngineGlobal::user_profile() {
    return single<StructureProfile>();
}

void EngineGlobal::setUserProfile(const StructureProfile& profile) {
    single<StructureProfile>().fromObject(profile.getObject());
}

std::optional<std::string> EngineGlobal::session_id() {
    return getSharedObject(SESSION_ID).optionalText();
}

void EngineGlobal::setSessionId(std::string_view id) {
    setSharedObject(SESSION_ID, id);
}

const std::string& EngineGlobal::hash() {
    // Whoever knows it can fetch the player's session, so it must not be guessable.
    static const std::string value = rt::secureRandomHex(HASH_BYTES);
    return value;
}

rt::Map EngineGlobal::page_params() {
    return api::VerimondApiGlobal::page_params();
}

// Called for its effect alone: the store is opened now instead of at its first use.
void EngineGlobal::readStore() {
    localStore();
}

rt::Value EngineGlobal::shared_object() {
    return localStore().get(game_info().game_name()).map();
}

void EngineGlobal::setSharedObject(std::string_view key, rt::Value value) {
    localStore().setField(game_info().game_name(), std::string(key), std::move(value));
}

// Without an address the result is ERROR, and for an address without a host it is "local".
std::string EngineGlobal::domain() {
    const std::string address = game_info().url();
    return address.empty() ? std::string(ERROR) : URL(address).host().value_or("local");
}

std::string EngineGlobal::site_name() {
    return module_site_list().getSiteNameByGameUrl(domain()).value_or(game_info().site_name());
}

// A game whose info names site A but which runs on the known site B has A as its partner. On its
// own site it has the partner that the info names.
std::string EngineGlobal::partner_name() {
    return runsOnAnotherSite() ? game_info().site_name() : game_info().partner_name();
}

std::string EngineGlobal::partner_domain() {
    return runsOnAnotherSite() ? module_site_list().getDomainBySiteName(game_info().site_name()) : domain();
}

std::string EngineGlobal::xml_domain() {
    return rt::settings().assetServer;
}

std::string EngineGlobal::gateway_url() {
    return rt::settings().gateway;
}

std::string EngineGlobal::newgrounds_api_url() {
    return xml_domain() + rt::settings().newgroundsPath;
}

std::string EngineGlobal::url_default() {
    const rt::Settings& settings = rt::settings();
    return settings.portalLinkBase.empty() ? settings.defaultLink : settings.portalLinkBase;
}

std::string EngineGlobal::tracker_key() {
    return rt::settings().analyticsAccount;
}

std::string EngineGlobal::cacheSuffix() {
    return api::VerimondApiGlobal::cacheSuffix(version);
}

void EngineGlobal::getURL(const std::string& address, const std::string& window,
                          const std::optional<std::string>& medium) {
    rt::Map campaign;
    // Without a medium the campaign stays empty, so none of the three parameters is added.
    if (medium) {
        campaign = {
            {"utm_campaign", game_info().game_name()}, {"utm_source", domain()}, {"utm_medium", *medium}};
    }
    rt::openLink(withQuery(address, campaign), window);
}

void EngineGlobal::navigateTo(const std::string& address, const std::string& window) {
    // The query holds the session.
    rt::trace(address.substr(0, address.find('?')));
    rt::openLink(address, window);
}

bool EngineGlobal::checkEmail(std::string_view text) {
    const std::string letters = "abcdefghijklmnopqrstuvwxyz";
    const std::string alphanumeric = letters + "0123456789";
    // For an empty label the first test fails, so substr(1) is not reached, where it would throw.
    // A label needs two characters at least, as the rest after the first may not be empty either.
    const auto isInnerLabel = [&](const std::string& label) {
        return consistsOf(label.substr(0, 1), alphanumeric) &&
               consistsOf(label.substr(1), alphanumeric + "_-");
    };

    const std::vector<std::string> halves = rt::split(rt::toLower(text), "@");
    if (halves.size() != 2 || !consistsOf(halves[0], alphanumeric + "_.-")) return false;
    const std::vector<std::string> labels = rt::split(halves[1], ".");
    const std::string& last = labels.back();
    // The last label has two to four letters, so an ending like "info" passes, while "museum" and
    // one with a digit do not.
    return labels.size() > 1 && std::all_of(labels.begin(), labels.end() - 1, isInnerLabel) &&
           consistsOf(last, letters) && last.size() >= 2 && last.size() <= 4;
}

// An unknown filter gives the first of the list. The view returned points into that list and not
// at the argument, so it stays valid when the argument was a temporary string, as it is for
// VIEW_SCORE.
std::string_view EngineGlobal::getScoreFilter(std::string_view filter) {
    const auto& filters = api::VerimondApiParams::SCORE_FILTERS;
    const auto found = std::find(filters.begin(), filters.end(), filter);
    return found == filters.end() ? filters.front() : *found;
}

// Null stands both for a text that can't be unpacked and for an object without the property.
rt::Value EngineGlobal::unpackProperty(std::string_view packed, std::string_view property) {
    try {
        const rt::Value object = uncryptObj(packed);
        if (object.has(property)) return object[property];
    } catch (const rt::Error&) {
        // It comes from the server, so it may be anything.
    }
    return nullptr;
}

}  // namespace engine
