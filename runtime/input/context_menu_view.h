#pragma once

#include "runtime/display/context_menu.h"
#include "runtime/display/shape.h"
#include "runtime/display/stage.h"

namespace rt {

/// An open context menu. It lies outside the stage, and its matrix leads to device pixels.
class ContextMenuView : public Sprite {
public:
    /// Opens beside `corner`, moved as far as it takes to stay within the viewport.
    ContextMenuView(const std::vector<ContextMenuItem>& items, Point corner, const Viewport& viewport);

    void pointAt(Point device);
    void press() { pressed_ = true; }
    bool pressed() const { return pressed_; }
    /// Of the entry under the pointer; empty when there is none.
    std::function<void()> chosenAction() const;

private:
    struct Row {
        Rect area;
        std::function<void()> action;
    };

    std::vector<Row> rows_;
    const Row* pointed_ = nullptr;
    bool pressed_ = false;
    std::shared_ptr<Shape> highlight_ = std::make_shared<Shape>();
};

}  // namespace rt
