/*
 * Holds the state that the start command and the switch listeners write, and builds from it the
 * details sent to the engine. Site and partner names have two sources: the engine's answer and the
 * recorded start values. The language is not stored here but passed through to
 * VerimondApiLocalization. The rest wraps the host: page parameters, address, links and cache
 * counters.
 */
#include "api/global.h"

#include "api/actions.h"
#include "api/localization.h"
#include "api/utils/url.h"
#include "runtime/data/number_text.h"
#include "runtime/data/settings.h"
#include "runtime/platform/host.h"
#include "runtime/platform/page.h"

namespace api {
namespace {

using Name = VerimondApiGlobal::Name;

Name recordedSiteName = "unset";
Name recordedPartnerName = "unset";

// The fallback covers a missing engine only; once there is one, its answer is used in place of the
// recorded name, whatever it is.
Name askEngine(std::string_view command, const Name& fallback) {
    const auto engine = VerimondApiGlobal::engine;
    return engine ? engine->action({command}).optionalText() : fallback;
}

std::shared_ptr<VerimondApiGameInfo> gameInfoFor(const Name& site, const Name& partner) {
    using Global = VerimondApiGlobal;
    const rt::Facts& facts = rt::host().facts();
    auto info = std::make_shared<VerimondApiGameInfo>();
    // ini reads by position, so this order must match FIELDS in game_info.cpp; a swapped pair of
    // texts would pass the type check unnoticed.
    info->ini({site, partner, Global::game_name, Global::multilanguage, VerimondApiLocalization::languages(),
               Global::language(), Global::st_api_version, facts.serverString, facts.url});
    return info;
}

}  // namespace

std::shared_ptr<rt::Stage> VerimondApiGlobal::stage;
std::shared_ptr<PortalEngine> VerimondApiGlobal::engine;
Name VerimondApiGlobal::game_name = "unset";
bool VerimondApiGlobal::multilanguage = false;
bool VerimondApiGlobal::music = true;
bool VerimondApiGlobal::sound = true;

Name VerimondApiGlobal::site_name() {
    return askEngine(VerimondApiActions::GET_SITE_NAME, recordedSiteName);
}

Name VerimondApiGlobal::partner_name() {
    return askEngine(VerimondApiActions::GET_PARTNER_NAME, recordedPartnerName);
}

void VerimondApiGlobal::setSiteName(Name name) {
    recordedSiteName = std::move(name);
}

void VerimondApiGlobal::setPartnerName(Name name) {
    recordedPartnerName = std::move(name);
}

const std::string& VerimondApiGlobal::language() {
    return VerimondApiLocalization::language();
}

void VerimondApiGlobal::setLanguage(std::string_view code) {
    VerimondApiLocalization::setLanguage(code);
}

rt::Map VerimondApiGlobal::page_params() {
    return rt::host().page().parameters();
}

std::string VerimondApiGlobal::domain() {
    const std::string& address = rt::host().facts().url;
    return address.empty() ? "error" : URL(address).host().value_or("local");
}

std::shared_ptr<VerimondApiGameInfo> VerimondApiGlobal::getGameInfo() {
    return gameInfoFor(site_name(), partner_name());
}

std::shared_ptr<VerimondApiGameInfo> VerimondApiGlobal::getRecordedGameInfo() {
    return gameInfoFor(recordedSiteName, recordedPartnerName);
}

void VerimondApiGlobal::getURL(const std::string& address, const std::string& window) {
    rt::openLink(address, window);
}

void VerimondApiGlobal::allowTrustedDomains() {
    if (rt::installed()) return;
    for (const std::string& domain : rt::settings().trustedDomains) rt::host().page().allowDomain(domain);
}

// Rounds to the nearest step, so the day counter moves on at noon UTC, not at midnight.
// getCashDay() arrives here with n = 86400, and 12 hours into day 0 give 43200000 / 86400000 =
// 0.5, which rounds up to 1.
std::string VerimondApiGlobal::getCashSecond(double n) {
    return rt::numberToText(rt::roundHalfUp(rt::host().epochTime() / (n * 1000)));
}

std::string VerimondApiGlobal::cacheSuffix(std::string_view version) {
    return "?" + std::string(version) + "_" + getCashDay();
}

}  // namespace api
