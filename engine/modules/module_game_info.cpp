/*
 * Loads the game's settings document and answers questions from it. `takeDocument` picks the
 * parameters for the current host, keeps them beside the advert settings, and raises the event
 * that the advert and portal modules wait for. The getters read the kept elements anew on each
 * call and turn their text into flags, numbers or unpacked values. A value that cannot be read
 * ends as a fallback, not as an exception.
 */
#include "engine/modules/module_game_info.h"

#include <limits>

#include "engine/engine_depositary.h"
#include "engine/engine_global.h"
#include "engine/events/bus.h"
#include "runtime/data/error.h"
#include "runtime/data/number_text.h"
#include "runtime/data/text.h"
#include "runtime/platform/host.h"

namespace engine {
namespace {

// Also the list of known buttons: `getGameInfo` answers false for a key that is not here, whatever
// the document says. The value applies when the document leaves the button out or empty.
constexpr std::pair<std::string_view, bool> BUTTON_DEFAULTS[] = {
    {"twitter", true},
    {"facebook", true},
    {"partner_logo", true},
    {"portal_logo", true},
    {"send_image_gallery", false},
    {"send_set", false},
    {"apple_app_store", false},
    {"android_app_store", false},
    {"blackberry_app_store", false},
};

std::string settingsAddress() {
    if (rt::installed()) return "xml/default.xml";
    const api::VerimondApiGameInfo& game = EngineGlobal::game_info();
    // Both names are encoded, so that a space or slash in one of them cannot change the path.
    return EngineGlobal::xml_domain() + "/api/xml/games/" + rt::percentEncode(game.site_name()) + "/" +
           rt::percentEncode(game.game_name()) + ".xml" + EngineGlobal::cacheSuffix();
}

// Compares the whole host text, so a subdomain needs an entry of its own. The first matching set
// wins, and without a match the empty element returned tests false.
rt::XmlElement setForHost(const rt::XmlElement& document, std::string_view wanted) {
    for (const rt::XmlElement& set : document.child("settings").children("set")) {
        for (const rt::XmlElement& host : set.child("hosts").children("host")) {
            if (host.text() == wanted) return set;
        }
    }
    return {};
}

double numberOf(const rt::XmlElement& element) {
    // An element with children holds no single number. NaN turns into false wherever the result is
    // read as a flag.
    return element.hasChildren() ? std::numeric_limits<double>::quiet_NaN()
                                 : rt::textToNumber(element.text());
}

/// The first property of the packed object in the element: undefined when the object has none, and nothing
/// when it does not unpack.
std::optional<rt::Value> unpackFirst(const rt::XmlElement& element) {
    try {
        const rt::Value object = EngineGlobal::uncryptObj(element.text());
        return object.map().empty() ? rt::Value() : object.map().begin()->second;
    } catch (const rt::Error&) {
        return std::nullopt;
    }
}

std::string packedText(const rt::XmlElement& element) {
    // A failed unpack becomes a null value, so the caller gets the answer of `textOr` instead of
    // an error.
    return unpackFirst(element).value_or(nullptr).textOr();
}

}  // namespace

ModuleGameInfo& EngineGlobal::module_game_info() {
    return single<ModuleGameInfo>();
}

void ModuleGameInfo::startAction() {
    events_ += loadDocument(settingsAddress(), EngineDepositary::game_xml(),
                            [this](const rt::XmlElement& document) { takeDocument(document); });
}

void ModuleGameInfo::takeDocument(const rt::XmlElement& document) {
    const rt::XmlElement forThisHost = setForHost(document, EngineGlobal::domain());
    // The "*" set is used only when no set names this host. The two are not merged, so a set for
    // one host must hold all the parameters that the host needs.
    params_ = (forThisHost ? forThisHost : setForHost(document, "*")).child("params");
    ads_ = document.child("ads");
    loaded_ = true;
    raiseEvent(EngineEvent::GAME_INFO_ON_DATA);
}

// Text "0" gives false and "1" true, whatever the fallback. Only an element with neither text nor
// children takes the fallback; one with children alone becomes NaN, and so false.
bool ModuleGameInfo::flag(const rt::XmlElement& element, bool fallback) {
    const bool empty = element.text().empty() && !element.hasChildren();
    return empty ? fallback : rt::Value(numberOf(element)).toBoolean();
}

bool ModuleGameInfo::switchedOn(const rt::XmlElement& element) {
    // Children without text count as on, which `flag` alone would make false. An empty element is
    // off.
    return (element.hasChildren() && element.text().empty()) || flag(element, false);
}

bool ModuleGameInfo::getGameInfo(std::string_view key) const {
    for (const auto& [button, fallback] : BUTTON_DEFAULTS) {
        if (button == key) return flag(params_.child("buttons").child(key), fallback);
    }
    return false;
}

std::string ModuleGameInfo::mindjold_api_id() const {
    return packedText(outsidePortal("mindjolt").child("mindjold_api_id"));
}

double ModuleGameInfo::mindjold_leaderboard() const {
    return numberOf(outsidePortal("mindjolt").child("mindjold_leaderboard"));
}

std::string ModuleGameInfo::newgrounds_api_id() const {
    return packedText(outsidePortal("newgrounds").child("newgrounds_api_id"));
}

std::string ModuleGameInfo::newgrounds_encryption_key() const {
    return packedText(outsidePortal("newgrounds").child("newgrounds_encryption_key"));
}

rt::Map ModuleGameInfo::mochiads_obj() const {
    rt::Map options;
    if (!mochiads()) return options;
    for (const rt::XmlElement& option : ads_.child("mochiads").children()) {
        if (option.name() != "id") {
            // Nested options are passed as markup, since their text alone would lose the
            // structure.
            options.set(option.name(), option.hasChildren() ? option.markup() : option.text());
            continue;
        }
        const std::optional<rt::Value> id = unpackFirst(option);
        // An id that does not unpack discards the options gathered so far too, so the caller gets
        // an empty map. An id that unpacks to nothing is merely left out, and the other options
        // stay.
        if (!id) return {};
        if (!id->isUndefined()) options.set("id", *id);
    }
    return options;
}

}  // namespace engine
