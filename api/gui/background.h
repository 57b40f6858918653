#pragma once

#include <memory>

#include "runtime/display/movie_clip.h"
#include "runtime/display/stage.h"

namespace api {

/// The loading cover: it hides the game while the engine starts and while one of its dialogs is open.
class Background : public rt::Sprite {
public:
    /// Without a display root it uses the facade's.
    explicit Background(rt::Stage* stage = nullptr);

    /// Showing it also brings it to the top.
    void setActive(bool active);

private:
    rt::Stage* stage() const;
    void layOut();
    void readIndicator();

    rt::Stage* ownStage_;
    /// Null until its art has been read.
    std::shared_ptr<rt::MovieClip> indicator_;
    rt::Subscription layout_;
    /// Reading the indicator's art, then painting it.
    rt::Subscription reading_;
};

}  // namespace api
