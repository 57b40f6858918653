#pragma once

#include "engine/modules/outside/advert_packages.h"
#include "engine/modules/prototype_module_static.h"
#include "runtime/display/stage.h"

namespace engine {

/// Plays the advert that may precede the game, and reports it with `ExternalAdsEvent`s. Its one argument is
/// the display root.
class ModuleExternalAds final : public PrototypeModuleStatic {
public:
    /// A key of `api::VerimondApiAds`.
    std::string_view active() const;
    bool external_ads_initialized() const { return initialized_; }

    /// With `skip`, or without a network, the advert starts and finishes within this call.
    void showAd(bool skip = false);

private:
    void onActivate(const rt::Value& arguments) override;
    void startAction() override;
    void prepare();
    void showMochiads();
    void showIntergi();
    void showMindJolt();
    void scaleDisplay(bool scaled);
    void endAdvert(std::string_view event);

    rt::Stage* stage_ = nullptr;
    std::shared_ptr<MochiadsPackage> mochiads_;
    std::shared_ptr<IntergiPackage> intergi_;
    /// Only while an advert runs.
    std::shared_ptr<rt::Sprite> clip_;
    bool initialized_ = false;
};

}  // namespace engine
