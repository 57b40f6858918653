/*
 * Picks a skin for each requested kind and hands it to the callers in turn. `activate` obtains the
 * skin list, and once the site list is there too, `serveQueue` starts answering from the front. A
 * kind not met before goes to `build`; if its item has to load, the queue rests until the
 * completion event stores the item and resumes it. Stored items are kept and serve later requests
 * for the same kind.
 */
#include "engine/skins/skin_manager.h"

#include "engine/engine_depositary.h"
#include "engine/engine_global.h"
#include "engine/events/bus.h"
#include "engine/modules/module_site_list.h"
#include "engine/skins/skin_events.h"
#include "runtime/platform/host.h"

namespace engine {
namespace {

/// "group.list" names an element two levels down.
rt::XmlElement listOf(const rt::XmlElement& document, std::string_view kind) {
    // "forms.flags_skins" leads to the child "forms" and in it to "flags_skins".
    const std::size_t point = kind.find('.');
    return document.child(kind.substr(0, point)).child(kind.substr(point + 1));
}

// The first item that names the site wins; without one, the list's default item is taken.
rt::XmlElement findForSite(const rt::XmlElement& list) {
    const std::string siteName = EngineGlobal::site_name();
    for (const rt::XmlElement& item : list.children("item")) {
        for (const rt::XmlElement& site : item.child("sites").children("site")) {
            if (site.text() == siteName) return item;
        }
    }
    return defaultChild(list, "item");
}

// A match by name anywhere in the list goes before a match by host. An empty partner name is not
// compared, since it would equal that of an item without a name.
rt::XmlElement findPartner(const std::vector<rt::XmlElement>& items) {
    const std::string name = EngineGlobal::partner_name();
    for (const rt::XmlElement& item : items) {
        if (!name.empty() && item.child("name").text() == name) return item;
    }
    const std::string domain = EngineGlobal::partner_domain();
    for (const rt::XmlElement& item : items) {
        for (const rt::XmlElement& host : item.child("hosts").children("host")) {
            // Compared as a prefix, and the first match wins, so a longer host must stand before a
            // shorter one that begins it.
            if (domain.starts_with(host.text())) return item;
        }
    }
    return {};
}

/// A site is not its own partner.
bool showsPartner(const rt::XmlElement& item) {
    return !item.child("skin").text().empty() && item.child("name").text() != EngineGlobal::site_name();
}

}  // namespace

SkinManager& EngineGlobal::skin_manager() {
    return single<SkinManager>();
}

void SkinManager::activate() {
    if (rt::installed()) return takeDocument(EngineDepositary::skins_xml());
    events_ += loadDocument(EngineGlobal::xml_skins_url() + EngineGlobal::cacheSuffix(),
                            EngineDepositary::skins_xml(), [this](auto document) { takeDocument(document); });
}

void SkinManager::takeDocument(rt::XmlElement document) {
    // Must be in place before the queue is served, because `build` reads it.
    document_ = std::move(document);
    // The choice goes by the site and the partner, which only the site list can name.
    events_ += whenReady(EngineGlobal::module_site_list().loaded(), EngineEvent::SITE_LIST_ON_DATA, [this] {
        ready_ = true;
        serveQueue();
    });
}

rt::Subscription SkinManager::getSkin(std::string_view kind, Callback callback) {
    const auto link = std::make_shared<rt::Link>();
    // A request joins the queue even when its item is ready, so that it cannot overtake earlier
    // ones.
    queue_.push_back({std::string(kind), std::move(callback), link});
    serveQueue();
    return rt::Subscription(link);
}

const SkinItem* SkinManager::getSkinFast(std::string_view kind) const {
    const auto found = items_.find(kind);
    return found == items_.end() ? nullptr : found->second.get();
}

std::shared_ptr<rt::MovieClip> SkinManager::getElementFromSkin(std::string_view kind,
                                                               std::string_view className) const {
    const SkinItem* item = getSkinFast(kind);
    // An item built without loading is stored as well, but its `skin()` stays false, so it yields
    // null here.
    return item && item->skin() ? item->getElementByClassName(className) : nullptr;
}

void SkinManager::serveQueue() {
    while (!queue_.empty() && ready_ && !building_) {
        const SkinItem* item = getSkinFast(queue_.front().kind);
        if (!item) {
            // This either stores the item, which the next round finds, or sets `building_`, which
            // ends the loop.
            build(queue_.front().kind);
            continue;
        }
        // Taken off the queue before the callback, which may call `getSkin` and so change and
        // serve the queue from within.
        const Request request = std::move(queue_.front());
        queue_.pop_front();
        // A request that is no longer live is dropped, though its item was built all the same.
        if (std::exchange(request.link->live, false)) request.callback(*item);
    }
}

void SkinManager::build(const std::string& kind) {
    const rt::XmlElement list = listOf(document_, kind);
    const bool forPartner = kind == PRELOADER_FRIEND_SKIN;
    const rt::XmlElement chosen = forPartner ? findPartner(list.children("item")) : findForSite(list);
    // For the site, being found is enough; a partner's item must also name a skin and not be the
    // site itself.
    const bool load = forPartner ? showsPartner(chosen) : chosen.exists();
    auto item = std::make_unique<SkinItem>(
        kind, forPartner ? std::optional(chosen.child("host").text()) : std::nullopt, list.attribute("path"),
        chosen.child("skin").text(), chosen.child("params"), load);
    // Such an item raises no event, so leaving it in `building_` would block the queue for good.
    if (!load) {
        items_.emplace(kind, std::move(item));
        return;
    }
    building_ = std::move(item);
    // `kind` refers into the queue's first request, so the listener keeps its own copy.
    events_ += building_->addEventListener(SkinItemEvent::COMPLETE, [this, kind] {
        // Ownership moves without destroying the item, which is still raising its event, and the
        // emptied `building_` lets the queue go on.
        items_.emplace(kind, std::exchange(building_, nullptr));
        serveQueue();
    });
}

}  // namespace engine
