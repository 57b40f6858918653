/*
 * Keeps the tree of display objects: a parent owns its children, and each child points back
 * without owning. Every change of parent goes through addChildAt and removeChild, which update
 * both sides before they announce it to the whole subtree. Pointer and hit tests walk down the
 * same tree, turning the point into each child's coordinates on the way.
 */
#include "runtime/display/sprite.h"

#include <algorithm>

namespace rt {
namespace {

void announce(const std::shared_ptr<DisplayObject>& object, const Event& event) {
    const auto* sprite = dynamic_cast<const Sprite*>(object.get());
    // Copied before the listeners run, as they may change the list. A child that the object's own
    // listener adds is announced by addChildAt, and is not in the copy to be told twice.
    const auto children = sprite ? sprite->children() : std::vector<std::shared_ptr<DisplayObject>>{};
    object->dispatchEvent(event);
    for (const auto& child : children) announce(child, event);
}

/// A point of the parent in the child's coordinates; nothing where the child cannot be seen.
std::optional<Point> reach(const DisplayObject& child, Point point) {
    if (!child.visible() || !child.matrix().invertible()) return std::nullopt;
    // The window is in the parent's coordinates, so it is tested before the point is mapped.
    if (child.window() && !child.window()->contains(point)) return std::nullopt;
    return child.matrix().inverted().map(point);
}

}  // namespace

Sprite::~Sprite() {
    // A child may have other owners and outlive the sprite, and must not keep a pointer to it.
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Sprite::addChild(std::shared_ptr<DisplayObject> child) {
    addChildAt(std::move(child), children_.size());
}

void Sprite::addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index) {
    if (!child) return;
    // Refuses the sprite itself and its ancestors, which would close a loop that walks up the tree
    // never leave.
    for (const DisplayObject* ancestor = this; ancestor; ancestor = ancestor->parent_) {
        if (ancestor == child.get()) return;
    }
    const bool moving = child->parent_ == this;
    if (moving) {
        // For a move, the index is the place the child ends up in: in a, b, c, moving a to 2 gives
        // b, c, a. One already there changes nothing.
        if (children_[std::min(index, children_.size() - 1)] == child) return;
        std::erase(children_, child);
    }
    // A listener of the removal may hand the child to yet another parent.
    while (!moving && child->parent_) child->removeFromParent();

    // The index is limited again, because the erasure above or a listener of the removal may have
    // shortened the list.
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())),
                     child);
    child->parent_ = this;
    invalidate();
    if (!moving && onStage()) announce(child, Event(Event::ADDED_TO_STAGE));
}

void Sprite::removeChild(DisplayObject& child) {
    if (child.parent_ != this) return;
    // Holds the child through its announcement, since the list may have been its last owner.
    const auto leaving = share(child);
    std::erase(children_, leaving);
    child.parent_ = nullptr;
    invalidate();
    // Asks the sprite, as the child no longer has a parent through which to reach the stage.
    if (onStage()) announce(leaving, Event(Event::REMOVED_FROM_STAGE));
}

void Sprite::removeChildren() {
    // A listener of a removal may let go of the sprite while the loop still needs its list.
    const auto alive = weak_from_this().lock();
    while (!children_.empty()) removeChild(*children_.front());
}

std::shared_ptr<DisplayObject> Sprite::findChild(std::string_view name) const {
    const auto found = std::find_if(children_.begin(), children_.end(),
                                    [&](const auto& child) { return child->name() == name; });
    return found == children_.end() || name.empty() ? nullptr : *found;
}

void Sprite::setPointerChildren(bool enabled) {
    if (pointerChildren_ == enabled) return;
    pointerChildren_ = enabled;
    invalidate();
}

DisplayObject* Sprite::pointerTarget(Point local) {
    if (!pointerChildren_) return pointerEnabled() && hitTestLocal(local) ? this : nullptr;
    if (mask() && !mask()->contains(local)) return nullptr;
    // From the top down: a child that yields no target lets the pointer through to those below.
    // When none takes it, neither does the sprite.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        const auto point = reach(**child, local);
        if (auto* target = point ? (*child)->pointerTarget(*point) : nullptr) return target;
    }
    return nullptr;
}

Rect Sprite::contentBounds() const {
    Rect bounds;
    for (const auto& child : children_) bounds = bounds.united(child->boundsInParent());
    return bounds;
}

bool Sprite::contentContains(Point local) const {
    return std::any_of(children_.begin(), children_.end(), [&](const auto& child) {
        const auto point = reach(*child, local);
        return point && child->hitTestLocal(*point);
    });
}

}  // namespace rt
