#pragma once

#include "runtime/display/display_object.h"

namespace rt {

/// A display container. Later children lie above earlier ones.
class Sprite : public DisplayObject {
public:
    ~Sprite() override;

    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
    /// Takes the child from its old parent; one that is here already only moves. Null is ignored.
    void addChild(std::shared_ptr<DisplayObject> child);
    void addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index);
    /// Ignores anything that is not a child.
    void removeChild(DisplayObject& child);
    void removeChildren();

    /// The first child of that name; null when there is none or it is not a T.
    template <class T = DisplayObject>
    std::shared_ptr<T> getChildByName(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(findChild(name));
    }

    /// When off, the sprite takes the pointer in place of its children.
    bool pointerChildren() const { return pointerChildren_; }
    void setPointerChildren(bool enabled);

    DisplayObject* pointerTarget(Point local) override;

protected:
    Rect contentBounds() const override;
    bool contentContains(Point local) const override;

private:
    std::shared_ptr<DisplayObject> findChild(std::string_view name) const;

    std::vector<std::shared_ptr<DisplayObject>> children_;
    bool pointerChildren_ = true;
};

}  // namespace rt
