#include "engine/skins/skin_item.h"

#include <cmath>
#include <map>

#include "embedded/skin_bundles.h"
#include "engine/engine.h"
#include "engine/engine_depositary.h"
#include "engine/engine_dictionary.h"
#include "engine/engine_global.h"
#include "runtime/data/number_text.h"
#include "runtime/data/settings.h"
#include "runtime/data/text.h"
#include "runtime/media/library.h"

namespace engine {
namespace {

/// Null when that folder of assets/graphics/skins/ holds no art.
rt::Library* libraryOf(std::string_view folder) {
    static std::map<std::string_view, rt::Library> opened;
    for (const embedded::SkinBundle& bundle : embedded::SKIN_BUNDLES) {
        if (bundle.folder == folder) return &opened.try_emplace(bundle.folder, bundle.bytes()).first->second;
    }
    return nullptr;
}

std::string_view parentOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return path.substr(0, slash == std::string_view::npos ? 0 : slash);
}

/// "forms.flags_skins" has the folder "flags".
std::string folderOfKind(std::string_view kind) {
    return rt::replaceAll(kind.substr(kind.find('.') + 1), "_skins", "");
}

}  // namespace

SkinItem::SkinItem(std::string skinName, std::optional<std::string> host, std::string path,
                   const std::string& file, rt::XmlElement params, bool load)
    : skinName_(std::move(skinName)),
      host_(std::move(host)),
      path_(std::move(path)),
      url_(file + EngineGlobal::cacheSuffix()),
      params_(std::move(params)),
      skin_(load),
      folder_(parentOf(folderOfKind(skinName_) + "/" + file)) {
    if (load) Engine::handlerTrace("skin url:" + path_ + url_);
}

double SkinItem::numberParam(std::string_view name, double fallback) const {
    const std::string text = getParam(name).text();
    const double number = rt::textToNumber(text);
    return text.empty() || !std::isfinite(number) ? fallback : number;
}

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
    for (std::string_view folder = folder_;; folder = parentOf(folder)) {
        rt::Library* library = libraryOf(folder);
        if (library && library->hasSymbol(className)) {
            return [library, name = std::string(className)] { return library->create(name); };
        }
        if (folder.empty()) return nullptr;
    }
}

}  // namespace engine
