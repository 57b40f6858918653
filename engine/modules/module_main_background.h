#pragma once

#include "engine/gui/round_rect.h"
#include "engine/modules/prototype_module_static.h"
#include "runtime/display/movie_clip.h"

namespace engine {

/// The backdrop behind the dialogs of the modal state, with a loader that shows while a request is
/// outstanding. Its one argument says whether the loader shows from the start.
class ModuleMainBackground final : public PrototypeModuleStatic {
public:
    void clearModule() override;

private:
    struct View {
        std::shared_ptr<RoundRect> gradient;
        std::shared_ptr<rt::MovieClip> picture;
        /// The picture's unscaled size.
        rt::Point size;
        std::shared_ptr<rt::MovieClip> loader;
        std::string align;
        std::string scale;
    };

    void onActivate(const rt::Value& arguments) override;
    void iniEvents() override;
    void startAction() override;
    void build(const SkinItem& skin);
    /// With `first`, its rasters are painted ahead before anything else that is expected.
    void fadeInWhenPainted(bool first = false);
    void layOut();
    void setRequesting(bool requesting);

    std::shared_ptr<rt::Sprite> container_;
    /// Nothing until the skin has come.
    std::optional<View> view_;
    bool requesting_ = false;
    rt::Subscription loaderFade_;
    /// Until it fades in.
    rt::Subscriptions ahead_;
};

}  // namespace engine
