#pragma once

#include "framework/core/model/components/advert_list.h"
#include "framework/core/model/components/component.h"
#include "framework/core/model/frames.h"

namespace framework {

/// A clip that starts at a declared frame, raises `VerimondFrameworkMovieEvent::FRAME` and may show adverts.
class VerimondFrameworkMovie final : public VerimondFrameworkAbstractComponent {
public:
    using Target = rt::MovieClip;

    VerimondFrameworkMovie(const VerimondFrameworkMovieStructure& element,
                           std::shared_ptr<rt::MovieClip> clip);

    void iniEvents() override;
    void destroy() override;

private:
    void watchFrame();

    const VerimondFrameworkMovieStructure& element_;
    std::shared_ptr<rt::MovieClip> clip_;
    FrameWatch watch_;
    std::optional<AdvertList> adverts_;
};

}  // namespace framework
