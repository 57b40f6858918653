#pragma once

#include "game/model/level/level_pictures.h"

namespace game {

/// Knows which picture the pointer is over. In a browser it marks the matching place in the other one.
class TwinCursor {
public:
    explicit TwinCursor(Pair pictures);
    TwinCursor(TwinCursor&&) = delete;

    void iniEvents();
    void clearEvents() {
        events_.clear();
        nextFrame_.end();
    }
    /// 0 or 1: the picture that takes a click at that stage point.
    std::optional<std::size_t> sideAt(rt::Point point) const;

private:
    void setOver(std::size_t side, bool over);
    /// The marks follow on every frame that runs, and this is one.
    void askForFrame();
    void follow();

    Pair pictures_;
    Pair marks_;
    std::array<bool, 2> over_{};
    bool changed_ = false;
    rt::Subscriptions events_;
    rt::Subscription nextFrame_;
};

}  // namespace game
