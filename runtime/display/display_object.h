#pragma once

#include <optional>

#include "runtime/data/object.h"
#include "runtime/display/filters.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/events/input_events.h"
#include "runtime/geometry/path.h"
#include "runtime/platform/shell.h"

namespace rt {

class ContextMenu;
class Drawing;
class Sprite;

/// A node of the display tree. Always made with `std::make_shared`.
class DisplayObject : public Object, public EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;

    /// Display objects in existence, for finding leaks.
    static std::size_t liveCount();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    Sprite* parent() const { return parent_; }
    bool onStage() const;
    void removeFromParent();

    /// Setters ignore numbers that are not finite.
    double x() const { return matrix_.tx; }
    double y() const { return matrix_.ty; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    /// Degrees clockwise, from -180 to 180.
    double rotation() const { return rotation_; }
    void setX(double x) { setPosition(x, y()); }
    void setY(double y) { setPosition(x(), y); }
    void setPosition(double x, double y);
    void setScaleX(double scale);
    void setScaleY(double scale);
    void setScale(double scale);
    void setRotation(double degrees);
    const Matrix& matrix() const { return matrix_; }
    void setMatrix(const Matrix& matrix);

    /// The size in the parent's coordinates. Setting it scales the object (a text field resizes its box).
    double width() const { return boundsInParent().width; }
    double height() const { return boundsInParent().height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    double alpha() const { return alpha_; }
    void setAlpha(double alpha);
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    /// The colour transform: 1 is all white, -1 all black.
    double brightness() const { return brightness_; }
    void setBrightness(double brightness);
    const std::vector<Filter>& filters() const { return filters_; }
    void setFilters(std::vector<Filter> filters);
    /// In the object's own coordinates. It cuts the picture, the bounds and the hit area.
    const std::shared_ptr<const Path>& mask() const { return mask_; }
    void setMask(std::shared_ptr<const Path> mask);
    /// In the parent's coordinates, so that the object can slide behind it. It leaves the bounds alone.
    const std::optional<Rect>& window() const { return window_; }
    void setWindow(std::optional<Rect> window);
    /// Only a hint: the renderer keeps a raster of every drawing anyway.
    bool cacheAsBitmap() const { return cacheAsBitmap_; }
    void setCacheAsBitmap(bool on) { cacheAsBitmap_ = on; }

    /// Bounds count invisible children too.
    Rect localBounds() const;
    Rect boundsInParent() const;
    Rect boundsIn(const DisplayObject& space) const;
    Matrix stageMatrix() const;
    /// Where the screen shows the object: from its coordinates to device pixels, with its origin and each of
    /// its parents' on the whole pixel where they are painted.
    Matrix pixelMatrix() const;
    Point localToGlobal(Point local) const { return stageMatrix().map(local); }
    Point globalToLocal(Point global) const { return stageMatrix().inverted().map(global); }
    /// In the object's own coordinates.
    Point pointerPosition() const;
    /// Whether a stage point lies on the object's shapes, however transparent they are.
    bool hitTestPoint(Point global) const;
    bool hitTestLocal(Point local) const;

    /// When off, the pointer passes through to what lies below.
    bool pointerEnabled() const { return pointerEnabled_; }
    void setPointerEnabled(bool enabled);
    /// Shown over this object and its descendants.
    bool handCursor() const { return handCursor_; }
    void setHandCursor(bool hand);
    const std::shared_ptr<ContextMenu>& contextMenu() const { return contextMenu_; }
    void setContextMenu(std::shared_ptr<ContextMenu> menu) { contextMenu_ = std::move(menu); }

    /// Follows the pointer, within `limits` in the parent's coordinates, until `stopDrag`.
    void startDrag(const Rect& limits);
    void stopDrag() { drag_.end(); }

    /// Raises the event here and then on each ancestor.
    void bubble(BubblingEvent& event);

    /// What the object itself shows, below any children; may be null.
    virtual std::shared_ptr<const Drawing> drawing() const { return nullptr; }
    /// The object that takes the pointer at that point, if it is this one or a descendant.
    virtual DisplayObject* pointerTarget(Point local);
    virtual Cursor cursor() const { return handCursor_ ? Cursor::Hand : Cursor::Arrow; }

protected:
    virtual Rect contentBounds() const;
    virtual bool contentContains(Point local) const;

private:
    friend class Sprite;

    void composeMatrix();

    std::string name_;
    Sprite* parent_ = nullptr;
    Matrix matrix_;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double rotation_ = 0;
    double skew_ = 0;
    double alpha_ = 1;
    double brightness_ = 0;
    bool visible_ = true;
    bool cacheAsBitmap_ = false;
    bool pointerEnabled_ = true;
    bool handCursor_ = false;
    std::vector<Filter> filters_;
    std::shared_ptr<const Path> mask_;
    std::optional<Rect> window_;
    std::shared_ptr<ContextMenu> contextMenu_;
    Subscription drag_;
};

/// A further owner of an object that already has one.
template <class T>
std::shared_ptr<T> share(T& object) {
    return std::static_pointer_cast<T>(object.shared_from_this());
}

/// Notes that something on display has changed. Without it no frame is painted.
void invalidate();
/// Rises with every `invalidate`.
std::uint64_t displayRevision();

}  // namespace rt
