/*
 * Places the skin in its host, if given one, and ends all subscriptions in events_ when the skin
 * leaves the stage.
 */
#include "engine/gui/prototype_gui_element.h"

namespace engine {

PrototypeGUIElement::PrototypeGUIElement(rt::Sprite* host, std::shared_ptr<rt::Sprite> skin)
    : skin_(std::move(skin)) {
    if (host) host->addChild(skin_);
    events_ += skin_->addEventListener(rt::Event::REMOVED_FROM_STAGE, [this] { clearEvents(); });
}

}  // namespace engine
