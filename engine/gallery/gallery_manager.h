#pragma once

#include <deque>
#include <map>

#include "engine/events/value_event.h"
#include "runtime/display/bitmap.h"
#include "runtime/display/sprite.h"

namespace engine {

/// Reserved: a picture's arrival shows in its container alone.
struct GalleryManagerEvent : ValueEvent {
    static constexpr std::string_view COMPLETE = "gallery_manager_complete";

    using ValueEvent::ValueEvent;
};

/// Loads the portal's pictures, one at a time and each only once. One that fails is a single white pixel.
class GalleryManager {
public:
    void activate() {}
    /// Empties the container and fades the picture in, once its turn has come.
    void getImage(const std::shared_ptr<rt::Sprite>& container, std::string address);

private:
    struct Request {
        std::weak_ptr<rt::Sprite> container;
        std::string address;
    };

    void serveQueue();
    void store(const std::string& address, std::shared_ptr<const rt::BitmapData> picture);

    std::map<std::string, std::shared_ptr<const rt::BitmapData>> cache_;
    std::deque<Request> queue_;
    bool loading_ = false;
    rt::Subscription load_;
};

}  // namespace engine
