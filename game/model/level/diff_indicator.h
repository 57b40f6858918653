/*
 * Watches a marker clip frame by frame and lets go of it at its last frame; the object itself
 * stays, empty, with its owner.
 */
#pragma once

#include "api/api.h"
#include "runtime/display/movie_clip.h"
#include "runtime/motion/schedule.h"

namespace game {

/// Plays a marker once, then takes it off the display.
class DiffIndicator {
public:
    explicit DiffIndicator(std::shared_ptr<rt::MovieClip> clip) : clip_(std::move(clip)) {
        api::VerimondApi::cache(*clip_);
        clip_->play();
        watch_ = rt::onFrame([this] {
            if (clip_->currentFrame() < clip_->totalFrames()) return;
            watch_.end();
            clip_->removeFromParent();
            clip_.reset();
        });
    }
    // The frame handler captures this, so the object must keep its address.
    DiffIndicator(DiffIndicator&&) = delete;

private:
    std::shared_ptr<rt::MovieClip> clip_;
    rt::Subscription watch_;
};

}  // namespace game
