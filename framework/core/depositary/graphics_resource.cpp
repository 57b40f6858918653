/*
 * Loads asset libraries and finds symbols and sounds in them by class name. Each library is
 * adopted into a list shared by the resources, so a lookup that fails in a resource's own library
 * goes on to the others. That is why the declared items are checked only after adoption. A
 * malformed asset becomes a warning and a null when it is created.
 */
#include "framework/core/depositary/graphics_resource.h"

#include "framework/framework.h"
#include "framework/messages.h"
#include "runtime/display/movie_clip.h"
#include "runtime/motion/schedule.h"
#include "runtime/platform/host.h"

namespace framework {
namespace {

struct LoadedLibrary {
    std::shared_ptr<rt::Library> library;
    std::string path;
};

// It only grows, and its shared pointers keep each library alive apart from the resource that
// loaded it. The order of adoption decides which library wins when several have the same name.
std::vector<LoadedLibrary> classSpace;

/// Null, and reported, when the library's file is malformed.
template <class Read>
auto readAsset(const AssetClass& asset, Read read) -> decltype(read()) {
    try {
        return read();
    } catch (const rt::Error& failure) {
        reportWarning(Message::AssetMissing, {asset.name, asset.path, failure.what()});
        return nullptr;
    }
}

bool exists(const AssetClass& asset) {
    // The symbol is asked for first, so a sound is made for this test only when no symbol has the
    // name.
    return asset.library->hasSymbol(asset.name) || asset.createSound();
}

}  // namespace

std::shared_ptr<rt::MovieClip> AssetClass::createGraphic() const {
    return readAsset(*this, [this] { return library->create(name); });
}

std::shared_ptr<const rt::Samples> AssetClass::createSound() const {
    return readAsset(*this, [this] { return library->sound(name); });
}

bool AssetClass::readAhead() const {
    try {
        // Does one frame's slice of work and returns false while more remains, so the caller must
        // call again.
        return library->readAhead(name, rt::frameSlice());
    } catch (const rt::Error&) {
        // Its first instance reports it.
        return true;
    }
}

void VerimondFrameworkGraphicsResource::loadContent() {
    if (debugMode() && !rt::installed()) {
        return loadFile([this](rt::Bytes file) { adopt(std::make_shared<rt::Library>(std::move(file))); },
                        [this] { validateItems(); });
    }
    // Adopted at once, so that the items of one library may lie in a later one.
    try {
        adopt(std::make_shared<rt::Library>(classContent));
        // The outcome comes a turn later, since whoever creates the resource can subscribe only
        // after creation has returned.
        pending_ += VerimondFramework::delay([this] { validateItems(); });
    } catch (const rt::Error&) {
        pending_ += VerimondFramework::delay([this] { error(); });
    }
}

std::optional<AssetClass> VerimondFrameworkGraphicsResource::getClassByName(
    const std::string& className) const {
    if (auto found = findClass(className)) return found;
    reportWarning(Message::AssetMissing,
                  {className, stPath, library_ ? "No such class" : "The library has not loaded"});
    return std::nullopt;
}

std::vector<std::string> VerimondFrameworkGraphicsResource::symbolNames() const {
    return library_ ? library_->symbolNames() : std::vector<std::string>{};
}

std::optional<AssetClass> VerimondFrameworkGraphicsResource::findClass(const std::string& className) const {
    if (!library_) return std::nullopt;
    if (const AssetClass own{library_, className, stPath}; exists(own)) return own;
    for (const LoadedLibrary& loaded : classSpace) {
        if (const AssetClass other{loaded.library, className, loaded.path};
            loaded.library != library_ && exists(other))
            return other;
    }
    return std::nullopt;
}

void VerimondFrameworkGraphicsResource::adopt(std::shared_ptr<rt::Library> library) {
    library_ = std::move(library);
    // Uses the member, because the parameter was moved from on the line above and is now empty.
    classSpace.push_back({library_, stPath});
}

void VerimondFrameworkGraphicsResource::validateItems() {
    bool allFound = true;
    // Outside debug mode the items are not checked and the resource completes. The loop does not
    // stop at the first missing item, so each one gets its own warning.
    if (debugMode()) {
        for (const rt::XmlElement& item : xmlItems.children("item")) {
            if (!getClassByName(item.text())) allFound = false;
        }
    }
    if (allFound) {
        complete();
    } else {
        error();
    }
}

}  // namespace framework
