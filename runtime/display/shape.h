#pragma once

#include "runtime/display/display_object.h"

namespace rt {

/// Vector art. It never takes the pointer itself: its parent does.
class Shape : public DisplayObject {
public:
    Shape() = default;
    explicit Shape(std::shared_ptr<const Drawing> drawing) : drawing_(std::move(drawing)) {}

    void clear();
    /// Draws on top of what is there.
    void fill(Path path, Paint paint);

    std::shared_ptr<const Drawing> drawing() const override { return drawing_; }

private:
    std::shared_ptr<const Drawing> drawing_;
};

}  // namespace rt
