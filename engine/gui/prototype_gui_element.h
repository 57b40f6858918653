#pragma once

#include "runtime/display/sprite.h"

namespace engine {

/// The base of a list's rows: a skin, and subscriptions that end when the skin leaves the stage.
class PrototypeGUIElement : public rt::EventDispatcher {
public:
    /// The rows of a `ScrollList` have no host: the list takes their skin.
    PrototypeGUIElement(rt::Sprite* host, std::shared_ptr<rt::Sprite> skin);

    const std::shared_ptr<rt::Sprite>& skin() const { return skin_; }
    double width() const { return skin_->width(); }
    double height() const { return skin_->height(); }

protected:
    void clearEvents() { events_.clear(); }

    const std::shared_ptr<rt::Sprite> skin_;
    rt::Subscriptions events_;
};

}  // namespace engine
