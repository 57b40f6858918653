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
    if (moving()) {
        catchUp();
    } else {
        x_ = mover_->x();
        // Every frame that runs sees the mover where a step on each frame would have put it.
        watch_ = rt::watchFrames([this] { catchUp(); });
    }
    const double share = (std::clamp(value, minimum_, maximum_) - minimum_) / (maximum_ - minimum_);
    target_ = (share - 1) * mover_->width();
    frame_ = rt::frameNumber();
    wakeWhereItShowsAMove();
}

void TimeBar::catchUp() {
    bool moves = true;
    for (const auto frame = rt::frameNumber(); frame_ < frame && moves; ++frame_) moves = step(x_);
    // A move within a pixel shows nothing, and would only wake the handlers that watch the display.
    if (!moves || pixelAt(x_) != pixelAt(mover_->x())) mover_->setX(x_);
    if (moves) {
        wakeWhereItShowsAMove();
    } else {
        watch_.end();
        wake_.end();
    }
}

bool TimeBar::step(double& x) const {
    const double distance = target_ - x;
    if (std::abs(distance) < 1) {
        x = target_;
        return false;
    }
    x += distance / 10;
    return true;
}

std::pair<double, double> TimeBar::pixelAt(double x) const {
    const rt::Point at = mover_->parent()->pixelMatrix().map(rt::Point{x, mover_->y()});
    return {std::round(at.x), std::round(at.y)};
}

void TimeBar::wakeWhereItShowsAMove() {
    // The frame on which it comes to rest is always one, so that the mover ends exactly where it should.
    const auto shown = pixelAt(mover_->x());
    double x = x_;
    int frames = 1;
    while (step(x) && pixelAt(x) == shown) ++frames;
    wake_ = rt::stepAfterFrames(frames, [this] { catchUp(); });
}

}  // namespace game
