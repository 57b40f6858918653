#pragma once

#include "runtime/display/sprite.h"
#include "runtime/motion/schedule.h"

namespace game {

/// Eases a clip's child "mover" between x = 0 (full) and minus its own width (empty).
class TimeBar {
public:
    TimeBar(rt::Sprite& bar, double minimum, double maximum);

    void setValue(double value);

private:
    bool hasRange() const { return maximum_ > minimum_; }
    void move();

    std::shared_ptr<rt::DisplayObject> mover_;
    double minimum_;
    double maximum_;
    double target_ = 0;
    rt::Subscription moving_;
};

}  // namespace game
