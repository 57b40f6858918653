/*
 * Turns lookups that may find nothing into ones that give an object every time: clips go through
 * `orBlank`, and `textOf` makes an empty field itself. The other functions set how a piece takes
 * the pointer.
 */
#include "engine/gui/skin_pieces.h"

namespace engine {
namespace {

std::shared_ptr<rt::MovieClip> orBlank(std::shared_ptr<rt::MovieClip> clip) {
    return clip ? std::move(clip) : std::make_shared<rt::MovieClip>();
}

}  // namespace

std::shared_ptr<rt::MovieClip> skinElement(const SkinItem& skin, std::string_view className) {
    return orBlank(skin.skin() ? skin.getElementByClassName(className) : nullptr);
}

std::shared_ptr<rt::MovieClip> skinElement(const SkinItem& skin, std::string_view className,
                                           std::string_view otherName) {
    // The first name wins when the skin has both.
    return skinElement(skin, skin.getClassByClassName(className) ? className : otherName);
}

std::shared_ptr<rt::MovieClip> clipOf(const rt::Sprite& parent, std::string_view name) {
    return orBlank(parent.getChildByName<rt::MovieClip>(name));
}

std::shared_ptr<rt::TextField> textOf(const rt::Sprite& parent, std::string_view name) {
    auto field = parent.getChildByName<rt::TextField>(name);
    return field ? field : std::make_shared<rt::TextField>(0, 0);
}

rt::Rect takePlaceholder(const rt::Sprite& parent, std::string_view name) {
    // When the marker is missing, the result is the position and size of a blank clip.
    const auto placeholder = clipOf(parent, name);
    placeholder->setVisible(false);
    return {placeholder->x(), placeholder->y(), placeholder->width(), placeholder->height()};
}

void makeClickable(rt::Sprite& piece) {
    piece.setPointerChildren(false);
    piece.setHandCursor(true);
}

// Passing true after `makeClickable` lets the children take the pointer again.
void setTakesPointer(rt::Sprite& piece, bool takes) {
    piece.setPointerEnabled(takes);
    piece.setPointerChildren(takes);
}

rt::Subscription onClick(rt::Sprite& piece, std::function<void()> handler) {
    makeClickable(piece);
    return piece.addEventListener(rt::PointerEvent::CLICK, std::move(handler));
}

}  // namespace engine
