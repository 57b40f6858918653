/*
 * Serves requests for pictures in order from one queue, with a cache in front of the network. A
 * request stays at the head until its address is in the cache, then is taken off and shown. The
 * end of a load stores its result and starts the queue again.
 */
#include "engine/gallery/gallery_manager.h"

#include "engine/engine_global.h"
#include "runtime/data/web_address.h"
#include "runtime/motion/tween.h"
#include "runtime/net/loader.h"

namespace engine {
namespace {

void show(rt::Sprite& container, std::shared_ptr<const rt::BitmapData> picture) {
    EngineGlobal::clearMovie(container);
    container.addChild(std::make_shared<rt::Bitmap>(std::move(picture)));
    container.setAlpha(0);
    // Detached, since nothing here keeps a handle to the fade.
    rt::tween(container, {.alpha = 1, .time = 1, .easing = rt::Easing::easeOutQuint}).detach();
}

}  // namespace

GalleryManager& EngineGlobal::gallery_manager() {
    return single<GalleryManager>();
}

void GalleryManager::getImage(const std::shared_ptr<rt::Sprite>& container, std::string address) {
    queue_.push_back({container, std::move(address)});
    serveQueue();
}

void GalleryManager::serveQueue() {
    // Cached pictures are served in a run until one has to be loaded; those behind it wait, even
    // if they are cached.
    while (!queue_.empty() && !loading_) {
        // A copy, because the address and container are still used after pop_front destroys the
        // original.
        const Request request = queue_.front();
        if (const auto cached = cache_.find(request.address); cached != cache_.end()) {
            queue_.pop_front();
            // The queue does not keep containers alive. If one is gone by its turn, its picture is
            // still cached but shown nowhere.
            if (const auto container = request.container.lock()) show(*container, cached->second);
        } else if (!rt::isWebAddress(request.address)) {
            // The server names these addresses, and must not reach the device's own files with them.
            store(request.address, nullptr);
        } else {
            loading_ = true;
            load_ = rt::loadImage(request.address, [this, address = request.address](auto picture) {
                loading_ = false;
                store(address, std::move(picture));
                serveQueue();
            });
        }
    }
}

void GalleryManager::store(const std::string& address, std::shared_ptr<const rt::BitmapData> picture) {
    // A failure needs an entry too: without one the request would stay at the head and be tried
    // again without end. It also means that a failed address is not loaded a second time.
    cache_[address] =
        picture ? std::move(picture) : std::make_shared<rt::BitmapData>(1, 1, rt::Color{0xFFFFFF});
}

}  // namespace engine
