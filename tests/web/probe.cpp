// A side module that tells the browser tests what is on the stage, so that they know where to click.

#include <emscripten.h>

#include "api/api.h"
#include "game/model/services.h"
#include "runtime/data/json.h"
#include "runtime/data/settings.h"
#include "runtime/display/bitmap.h"
#include "runtime/display/movie_clip.h"
#include "runtime/display/stage.h"
#include "runtime/net/loader.h"
#include "runtime/platform/host.h"
#include "runtime/platform/http.h"
#include "runtime/text/text_field.h"

namespace {

/// A device point at which the object can be hit, as near its middle as possible.
rt::Value aimAt(const rt::DisplayObject& object) {
    constexpr int STEPS[] = {0, 1, -1, 2, -2, 3, -3, 4, -4};
    const rt::Rect box = object.localBounds();
    for (const int row : STEPS) {
        for (const int column : STEPS) {
            const rt::Point local = box.center() + rt::Point{column * box.width, row * box.height} * 0.11;
            if (!object.hitTestLocal(local)) continue;
            const rt::Point device = rt::stage().deviceMatrix().map(object.localToGlobal(local));
            return rt::Map{{"x", device.x}, {"y", device.y}};
        }
    }
    return nullptr;
}

void describe(const rt::DisplayObject& object, std::string path, rt::List& entries) {
    if (!object.visible()) return;
    const auto* field = dynamic_cast<const rt::TextField*>(&object);
    if (!object.name().empty() || field) {
        path += '.' + object.name();
        rt::Map entry{{"path", path}, {"aim", aimAt(object)}};
        if (field) entry.set("text", field->text());
        if (const auto* clip = dynamic_cast<const rt::MovieClip*>(&object))
            entry.set("frame", clip->currentFrame());
        entries.emplace_back(std::move(entry));
    }
    if (const auto* sprite = dynamic_cast<const rt::Sprite*>(&object)) {
        for (const auto& child : sprite->children()) describe(*child, path, entries);
    }
}

}  // namespace

/// The visible named objects and texts, bottom first, as JSON that lasts until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* describeStage() {
    static std::string json;
    rt::List entries;
    describe(rt::stage(), "", entries);
    json = rt::toJson(std::move(entries));
    return json.c_str();
}

/// The next mode that begins ends after its first level.
extern "C" EMSCRIPTEN_KEEPALIVE void shortenMode() {
    game::setVariable("amount_levels", 1);
}

/// No screen of the game saves or prints, so this does both: a red picture, by way of a JPEG file.
extern "C" EMSCRIPTEN_KEEPALIVE void saveAndPrintPicture() {
    rt::Graphics& graphics = rt::host().graphics();
    const auto picture = graphics.createCanvas(40, 30);
    picture->fill(rt::Path::rectangle({0, 0, 40, 30}), rt::Color{0xFF0000}, rt::FillRule::NonZero);
    graphics.decodeImage(graphics.encodeJpeg(*picture, 90), [&](const std::shared_ptr<rt::Canvas>& decoded) {
        rt::host().shell().saveFile("picture.png", graphics.encodePng(*decoded));
        rt::host().shell().printPage(*decoded, 300, 225);
    });
}

extern "C" EMSCRIPTEN_KEEPALIVE void copyText() {
    rt::host().shell().setClipboard("Ёжик");
}

/// From now on the facade's errors go to the log.
extern "C" EMSCRIPTEN_KEEPALIVE void logPortalErrors() {
    static const rt::Subscription errors = api::VerimondApi::addEventListener(
        api::VerimondApiEvent::ERROR, [](const api::VerimondApiEvent& event) {
            rt::trace("portal error " + std::to_string(event.message->error_id()));
        });
}

/// With the time-out shortened, asks this machine's port for a steady download or a drip, and logs the end.
extern "C" EMSCRIPTEN_KEEPALIVE void fetchWithTimeOut(int port, bool steady, int milliseconds) {
    rt::settings().httpTimeout = std::chrono::milliseconds(milliseconds);
    const std::string url = "http://127.0.0.1:" + std::to_string(port) + (steady ? "/steady" : "/drip");
    rt::host().http().send({url}, [](const rt::HttpReply& reply) {
        rt::trace("fetched " + (reply.ok() ? std::to_string(reply.body.size()) + " bytes" : reply.error));
    });
}

/// Loads a picture from this machine's port and logs its size, or that it cannot be loaded.
extern "C" EMSCRIPTEN_KEEPALIVE void loadPicture(int port, bool inflating) {
    static rt::Subscription loading;
    const std::string url =
        "http://127.0.0.1:" + std::to_string(port) + (inflating ? "/inflating.png" : "/rows.png");
    loading = rt::loadImage(url, [](const std::shared_ptr<const rt::BitmapData>& picture) {
        rt::trace(picture ? "picture of " + std::to_string(picture->width()) + "x" +
                                std::to_string(picture->height())
                          : std::string("picture that cannot be loaded"));
    });
}
