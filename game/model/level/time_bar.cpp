#include "game/model/level/time_bar.h"

#include <algorithm>
#include <cmath>

#include "api/api.h"
#include "game/model/services.h"

namespace game {

TimeBar::TimeBar(rt::Sprite& bar, double minimum, double maximum)
    : mover_(bar.getChildByName("mover")), minimum_(minimum), maximum_(maximum) {
    api::VerimondApi::cache(bar);
    if (!mover_) {
        reportError("Bar don't have 'mover'. В полосе должен быть клип с именем mover.");
    } else if (!hasRange()) {
        mover_->setX(-mover_->width());
    }
}

void TimeBar::setValue(double value) {
    if (!mover_ || !hasRange()) return;
    const double share = (std::clamp(value, minimum_, maximum_) - minimum_) / (maximum_ - minimum_);
    target_ = (share - 1) * mover_->width();
    moving_ = rt::onFrame([this] { move(); });
}

void TimeBar::move() {
    const double distance = target_ - mover_->x();
    if (std::abs(distance) >= 1) {
        mover_->setX(mover_->x() + distance / 10);
    } else {
        mover_->setX(target_);
        moving_.end();
    }
}

}  // namespace game
