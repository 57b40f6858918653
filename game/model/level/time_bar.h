#pragma once

#include <utility>

#include "runtime/display/sprite.h"
#include "runtime/motion/schedule.h"

namespace game {

/// Eases a clip's child "mover" between x = 0 (full) and minus its own width (empty), by a tenth of the way
/// left on every frame. It wakes the loop only for the frames in which the mover shows somewhere else.
class TimeBar {
public:
    TimeBar(rt::Sprite& bar, double minimum, double maximum);

    void setValue(double value);

private:
    bool hasRange() const { return maximum_ > minimum_; }
    bool moving() const { return watch_.active(); }
    /// Takes the steps of the frames that have passed since the last it took.
    void catchUp();
    /// False once `x` has come to rest.
    bool step(double& x) const;
    /// The device pixel at which the mover would show if it stood at `x`.
    std::pair<double, double> pixelAt(double x) const;
    void wakeWhereItShowsAMove();

    std::shared_ptr<rt::DisplayObject> mover_;
    double minimum_;
    double maximum_;
    double target_ = 0;
    /// Where the mover is while it moves, which it shows once that is another pixel.
    double x_ = 0;
    /// The frame up to which `x_` has moved.
    std::uint64_t frame_ = 0;
    rt::Subscription watch_;
    rt::Subscription wake_;
};

}  // namespace game
