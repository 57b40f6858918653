#pragma once

#include "engine/gui/prototype_gui_element.h"
#include "runtime/display/shape.h"

namespace engine {

/// A column of rows behind a window, which the player scrolls by dragging its thumb.
class ScrollList final : public rt::Sprite {
public:
    static constexpr double THUMB_WIDTH = 8;

    /// Puts a new list on top of the host. `gap` lies between the rows.
    static std::shared_ptr<ScrollList> create(rt::Sprite& host, const rt::Rect& window, double gap);

    ScrollList(const rt::Rect& window, double gap);

    void addItem(std::shared_ptr<PrototypeGUIElement> row);
    /// Drops the rows and scrolls back to the top.
    void clear();
    /// Stacks the rows again, as when their heights have changed.
    void resize();

private:
    void stack(const PrototypeGUIElement& row);
    void fitThumb();
    void startScrolling();
    void stopScrolling();
    void followThumb();

    const double width_;
    const double height_;
    const double gap_;
    const std::shared_ptr<rt::Sprite> content_ = std::make_shared<rt::Sprite>();
    const std::shared_ptr<rt::Sprite> thumb_ = std::make_shared<rt::Sprite>();
    const std::shared_ptr<rt::Shape> thumbShape_ = std::make_shared<rt::Shape>();
    std::vector<std::shared_ptr<PrototypeGUIElement>> rows_;
    double nextRowY_ = 0;
    double contentHeight_ = 0;
    double thumbLength_ = 0;
    rt::Subscriptions events_;
    rt::Subscription moves_;
    rt::Subscription glide_;
};

}  // namespace engine
