/*
 * Looks up symbols, pictures and sounds by class name in one bundle of files. A name is tried as
 * an SVG symbol first and then as a PNG file, while sounds come from MP3 files and are kept after
 * the first request. Files are views into the bundle, so its bytes must last as long as the
 * library. `readAhead` lets a caller read a symbol in several calls before `create` needs it.
 */
#include "runtime/media/library.h"

#include "runtime/data/bundle.h"
#include "runtime/data/error.h"
#include "runtime/display/bitmap.h"
#include "runtime/media/mp3_file.h"
#include "runtime/platform/host.h"
#include "runtime/svg/symbol_reader.h"

namespace rt {
namespace {

/// Decoding takes a turn, so the picture starts as a blank of the size that its header gives.
std::shared_ptr<MovieClip> createPicture(const std::string& fileName, ByteView png) {
    constexpr std::size_t SIZE_OFFSET = 16;
    if (png.size() < SIZE_OFFSET + 8) throw Error(fileName + " is not a PNG file");
    // Reads the lower half of a four-byte number stored high byte first: 00 00 01 2C gives 1 << 8
    // | 0x2C = 300.
    const auto side = [&](std::size_t at) { return png[at + 2] << 8 | png[at + 3]; };
    const auto bitmap = std::make_shared<Bitmap>(
        std::make_shared<BitmapData>(side(SIZE_OFFSET), side(SIZE_OFFSET + 4), Color{0, 0}));
    // The weak pointer lets a picture be dropped while it is still being decoded. If decoding
    // yields nothing, the blank stays.
    host().graphics().decodeImage({png.begin(), png.end()}, [weak = std::weak_ptr(bitmap)](auto pixels) {
        const auto waiting = weak.lock();
        if (waiting && pixels) waiting->setBitmapData(std::make_shared<BitmapData>(std::move(pixels)));
    });
    auto clip = std::make_shared<MovieClip>();
    clip->addChild(bitmap);
    return clip;
}

}  // namespace

struct Library::Content {
    Content(ByteView bundle, std::shared_ptr<const Bytes> owner)
        : owner(std::move(owner)), files(readBundle(bundle)), symbols(files) {}

    // Null if the library was made from a view, whose bytes the caller must then keep alive. The
    // members are built in the order declared here, and `symbols` needs `files` to be ready.
    std::shared_ptr<const Bytes> owner;
    std::map<std::string, ByteView> files;
    svg::SymbolReader symbols;
    std::map<std::string, std::shared_ptr<const Samples>> sounds;
};

Library::Library(ByteView bundle) : content_(std::make_unique<Content>(bundle, nullptr)) {}

Library::Library(Bytes bundle) {
    // The bytes move to their shared home first, so that the views made from them point to where
    // they will stay.
    const auto owner = std::make_shared<const Bytes>(std::move(bundle));
    content_ = std::make_unique<Content>(*owner, owner);
}

Library::~Library() = default;

bool Library::hasSymbol(std::string_view className) const {
    const std::string name(className);
    return content_->symbols.has(name) || content_->files.contains(name + ".png");
}

std::vector<std::string> Library::symbolNames() const {
    auto names = content_->symbols.names();
    for (const auto& [file, bytes] : content_->files) {
        if (file.ends_with(".png")) names.push_back(file.substr(0, file.rfind('.')));
    }
    return names;
}

std::shared_ptr<MovieClip> Library::create(std::string_view className) {
    const std::string name(className);
    if (content_->symbols.has(name)) return svg::instantiate(content_->symbols.read(name));
    const auto picture = content_->files.find(name + ".png");
    return picture == content_->files.end() ? nullptr : createPicture(picture->first, picture->second);
}

bool Library::readAhead(std::string_view className, const std::function<bool()>& enough) {
    const std::string name(className);
    svg::SymbolReader& symbols = content_->symbols;
    // True means that nothing is left to read, which also holds for pictures and unknown names.
    if (!symbols.has(name) || symbols.isRead(name)) return true;
    if (!symbols.isOpen(name)) {
        symbols.open(name);
        // Opening takes up a whole call, so the caller has to come back for the reading itself.
        return false;
    }
    return symbols.readSome(name, enough);
}

bool Library::isRead(std::string_view className) const {
    const std::string name(className);
    return !content_->symbols.has(name) || content_->symbols.isRead(name);
}

std::shared_ptr<const Samples> Library::sound(std::string_view className) {
    const std::string name(className);
    const auto file = content_->files.find(name + ".mp3");
    if (file == content_->files.end()) return nullptr;
    // Unknown names have returned by now and leave no entry. If `readMp3` throws, the entry stays
    // null and the next request tries again.
    auto& sound = content_->sounds[name];
    if (!sound) sound = readMp3(name, file->second, content_->owner);
    return sound;
}

}  // namespace rt
