/*
 * Puts a clip on its declared start frame and then watches it for declared frames with actions.
 * The constructor sets the position, starts watching and, if a url is given, hands the emptied
 * clip to an AdvertList; watchFrame raises an event whenever watch_ reports a frame.
 */
#include "framework/core/model/components/movie.h"

#include "api/global.h"
#include "framework/events.h"
#include "runtime/motion/schedule.h"

namespace framework {

VerimondFrameworkMovie::VerimondFrameworkMovie(const VerimondFrameworkMovieStructure& element,
                                               std::shared_ptr<rt::MovieClip> clip)
    : VerimondFrameworkAbstractComponent(element, clip), element_(element), clip_(std::move(clip)) {
    goToFrame(*clip_, element.play(), Playback::Play);
    goToFrame(*clip_, element.stop(), Playback::Stop);
    // Taken after both moves, so that watching starts from where the clip now stands.
    watch_ = {clip_->currentLabel(), clip_->currentFrame()};
    VerimondFrameworkMovie::iniEvents();
    if (element.url().empty()) return;
    clip_->removeChildren();
    adverts_.emplace(*clip_, element.url() + "?" + api::VerimondApiGlobal::getCashHour());
}

void VerimondFrameworkMovie::iniEvents() {
    events_.clear();
    // Without a frame that has actions there is nothing to watch for.
    if (element_.frames().length() > 0) events_ += rt::watchFrames([this] { watchFrame(); });
}

void VerimondFrameworkMovie::destroy() {
    clearEvents();
    // Ends the advert list here, without waiting for the destructor.
    adverts_.reset();
}

void VerimondFrameworkMovie::watchFrame() {
    const auto* frame = watch_.look(*clip_, element_.frames());
    if (!frame) return;
    VerimondFrameworkMovieEvent event(VerimondFrameworkMovieEvent::FRAME, frame->actions());
    event.frame_name = watch_.label;
    dispatchEvent(event);
}

}  // namespace framework
