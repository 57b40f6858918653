/*
 * Holds the list of portal sites and answers look-ups on it by game address or site name.
 * startAction gets the document, on the spot or by loading, and takeDocument stores and announces
 * it; the look-ups read document_ directly, so they have entries to search only after that.
 */
#include "engine/modules/module_site_list.h"

#include "engine/engine_depositary.h"
#include "engine/engine_global.h"
#include "engine/events/bus.h"
#include "runtime/data/text.h"
#include "runtime/platform/host.h"

namespace engine {

ModuleSiteList& EngineGlobal::module_site_list() {
    return single<ModuleSiteList>();
}

void ModuleSiteList::startAction() {
    if (rt::installed()) return takeDocument(EngineDepositary::sites_xml());
    events_ += loadDocument(EngineGlobal::xml_sites_url() + EngineGlobal::cacheSuffix(),
                            EngineDepositary::sites_xml(), [this](auto document) { takeDocument(document); });
}

void ModuleSiteList::takeDocument(rt::XmlElement document) {
    document_ = std::move(document);
    // ModulePreloader reads loaded() again while it handles the event, so the flag has to be set
    // first.
    loaded_ = true;
    raiseEvent(EngineEvent::SITE_LIST_ON_DATA);
}

std::optional<std::string> ModuleSiteList::getSiteNameByGameUrl(std::string_view address) const {
    for (const rt::XmlElement& site : document_.children("set")) {
        for (const rt::XmlElement& edition : site.child("domains").children("domain")) {
            for (const rt::XmlElement& host : edition.child("hosts").children("host")) {
                // The host may occur anywhere in the address; if several hosts do, the first in
                // document order decides.
                if (rt::contains(address, host.text())) return site.child("site_name").text();
            }
        }
    }
    return std::nullopt;
}

std::string ModuleSiteList::getDomainBySiteName(std::string_view site) const {
    return defaultChild(defaultEdition(site).child("hosts"), "host").text();
}

std::string ModuleSiteList::getSiteUrlBySiteName(std::string_view site, std::string_view language) const {
    const std::string link =
        childInLanguage(findSite(site).child("domains"), "domain", language).child("link").text();
    // An edition without a link falls back to the link of the default edition.
    return link.empty() ? defaultEdition(site).child("link").text() : link;
}

rt::XmlElement ModuleSiteList::findSite(std::string_view site) const {
    for (const rt::XmlElement& candidate : document_.children("set")) {
        if (candidate.child("site_name").text() == site) return candidate;
    }
    return {};
}

rt::XmlElement ModuleSiteList::defaultEdition(std::string_view site) const {
    const rt::XmlElement listed = findSite(site);
    // An empty element from findSite tests false, so an unknown site gets the default edition of
    // the list's default site.
    return defaultChild((listed ? listed : defaultChild(document_, "set")).child("domains"), "domain");
}

}  // namespace engine
