/*
 * Opens the art of one skin, makes instances of its classes, and reads art ahead in small steps.
 * The constructor opens the library at once, but the skin counts as there only after a later frame
 * call, which raises the event. `whenRead` lists the pairs of skin and class in a `Reading`;
 * `readSome` works through them and schedules itself again until none is left, then calls back.
 * The handle given to the caller keeps the `Reading` alive.
 */
#include "engine/skins/skin_item.h"

#include <cmath>
#include <utility>

#include "embedded/skin_bundles.h"
#include "engine/engine.h"
#include "engine/engine_depositary.h"
#include "engine/engine_dictionary.h"
#include "engine/engine_global.h"
#include "engine/skins/skin_events.h"
#include "runtime/data/error.h"
#include "runtime/data/number_text.h"
#include "runtime/data/settings.h"
#include "runtime/data/text.h"
#include "runtime/media/library.h"
#include "runtime/motion/schedule.h"

namespace engine {
namespace {

// A path without a slash has the empty path as its parent, so climbing ends there:
// "flags/oxtavel", "flags", "".
std::string_view parentOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return path.substr(0, slash == std::string_view::npos ? 0 : slash);
}

/// The files of a folder of assets/graphics/skins/ and of the folders above it. The nearest of a name wins.
std::shared_ptr<rt::Library> openLibrary(std::string_view folder) {
    rt::Bytes files;
    for (;; folder = parentOf(folder)) {
        for (const embedded::SkinBundle& bundle : embedded::SKIN_BUNDLES) {
            if (bundle.folder != folder) continue;
            const rt::ByteView bytes = bundle.bytes();
            files.insert(files.end(), bytes.begin(), bytes.end());
        }
        // The test comes after the bundles of the empty folder were added, and it is the only way
        // out, since the parent of "" is "" again.
        if (folder.empty()) return std::make_shared<rt::Library>(std::move(files));
    }
}

// The work of one `whenRead`. The skins are held by plain pointers, so they must outlive it.
struct Reading {
    /// The last first.
    std::vector<std::pair<const SkinItem*, std::string>> unread;
    // Emptied before it is called and when the handle ends, so it runs at most once.
    std::function<void()> then;
    rt::Subscription nextStep;
    bool waited = false;
};

void readSomeLater(const std::shared_ptr<Reading>& reading);

void readSome(const std::shared_ptr<Reading>& reading) {
    const auto enough = rt::frameSlice();
    // A turn that other work has spent already is left to it; the next one takes its step whatever, so that a
    // run of long turns cannot starve the reading.
    if (enough() && !std::exchange(reading->waited, true)) return readSomeLater(reading);
    reading->waited = false;
    // The budget is checked only after an attempt, so each step that gets here does some work. An
    // entry that is not finished stays at the back and is continued in the next step.
    while (!reading->unread.empty()) {
        const auto& [item, className] = reading->unread.back();
        if (item->readAhead(className, enough)) reading->unread.pop_back();
        if (enough()) break;
    }
    if (!reading->unread.empty()) return readSomeLater(reading);
    // Moved out first, because the callback may end the handle, and that clears `then` while the
    // function would still be running.
    if (const auto then = std::exchange(reading->then, {})) then();
}

void readSomeLater(const std::shared_ptr<Reading>& reading) {
    // The reading owns `nextStep`, so a strong pointer in the closure would form a cycle and keep
    // both alive.
    reading->nextStep = rt::afterFrames(1, [weak = std::weak_ptr(reading)] {
        if (const auto kept = weak.lock()) readSome(kept);
    });
}

/// "forms.flags_skins" has the folder "flags".
std::string folderOfKind(std::string_view kind) {
    // Without a point, `npos + 1` wraps to 0 and the whole kind is used.
    return rt::replaceAll(kind.substr(kind.find('.') + 1), "_skins", "");
}

}  // namespace

// Kind "forms.flags_skins" with file "oxtavel/skin" opens "flags/oxtavel", then "flags", then the
// root. The initializer of `library_` reads `skinName_`, as the parameter has been moved from by
// then; that needs `skinName_` to be declared earlier.
SkinItem::SkinItem(std::string skinName, std::optional<std::string> host, std::string path,
                   const std::string& file, rt::XmlElement params, bool load)
    : skinName_(std::move(skinName)),
      host_(std::move(host)),
      path_(std::move(path)),
      url_(file + EngineGlobal::cacheSuffix()),
      params_(std::move(params)),
      library_(openLibrary(parentOf(folderOfKind(skinName_) + "/" + file))) {
    if (!load) return;
    Engine::handlerTrace("skin url:" + path_ + url_);
    completion_ = EngineGlobal::enterFrameCall([this] {
        // Set before the event, so that a listener can create elements at once.
        skin_ = true;
        dispatchEvent(SkinItemEvent(SkinItemEvent::COMPLETE));
    });
}

double SkinItem::numberParam(std::string_view name, double fallback) const {
    // An absent parameter reads as empty text and takes the fallback, as does text that gives no
    // finite number.
    const std::string text = getParam(name).text();
    const double number = rt::textToNumber(text);
    return text.empty() || !std::isfinite(number) ? fallback : number;
}

// Without a host, the portal's link base goes before the skin's own links. Otherwise the order is
// the link in the current language, the default link, then `url_default()`.
std::string SkinItem::link() const {
    const bool leadsToPortal = !host_;
    if (leadsToPortal && !rt::settings().portalLinkBase.empty()) return rt::settings().portalLinkBase;

    const rt::XmlElement links = getParam("links");
    std::string address = childInLanguage(links, "link", EngineDictionary::language_2char()).text();
    if (address.empty()) address = defaultChild(links, "link").text();
    return address.empty() ? EngineGlobal::url_default() : address;
}

std::shared_ptr<rt::MovieClip> SkinItem::getElementByClassName(std::string_view className) const {
    if (const auto create = getClassByClassName(className)) return create();
    Engine::handlerTrace(std::string(className) + "1 SKIN ITEM: Error Get Element By Class Name");
    return nullptr;
}

std::function<std::shared_ptr<rt::MovieClip>()> SkinItem::getClassByClassName(
    std::string_view className) const {
    if (!library_->hasSymbol(className)) return nullptr;
    // The closure shares the library and owns the name, so it stays usable after the item is gone.
    return [library = library_, name = std::string(className)] { return library->create(name); };
}

// A failure counts as read: `readSome` drops an entry only on true and would otherwise return to
// it in every step.
bool SkinItem::readAhead(std::string_view className, const std::function<bool()>& enough) const {
    try {
        return library_->readAhead(className, enough);
    } catch (const rt::Error&) {
        // Its first instance reports it.
        return true;
    }
}

bool SkinItem::isRead(std::string_view className) const {
    return library_->isRead(className);
}

rt::Subscription SkinItem::whenRead(std::vector<std::string> classNames, std::function<void()> then) const {
    return engine::whenRead({this}, classNames, std::move(then));
}

rt::Subscription whenRead(const std::vector<const SkinItem*>& skins,
                          const std::vector<std::string>& classNames, std::function<void()> then) {
    const auto reading = std::make_shared<Reading>(Reading{{}, std::move(then), {}});
    // Both loops run backwards because `readSome` takes from the back. Skins A, B with classes x,
    // y are stored as By, Bx, Ay, Ax and read as Ax, Ay, Bx, By.
    for (auto skin = skins.rbegin(); skin != skins.rend(); ++skin) {
        for (auto name = classNames.rbegin(); name != classNames.rend(); ++name)
            reading->unread.emplace_back(*skin, *name);
    }
    auto link = std::make_shared<rt::Link>();
    link->onEnd = [reading] {
        reading->nextStep.end();
        reading->then = {};
    };
    // Even with nothing to read, the callback waits for a later frame, so the caller has the
    // handle first.
    readSomeLater(reading);
    return rt::Subscription(link);
}

}  // namespace engine
