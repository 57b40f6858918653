/*
 * Chooses an advert network, prepares its package once the game settings are there, and plays an
 * advert in a sprite on the stage. Activation stores the stage, the start action waits for the
 * settings, and `prepare` raises the event that the module is ready. `showAd` then gives the
 * sprite to the network, whose callbacks lead to `endAdvert`. A set `clip_` marks a running
 * advert, and clearing it is what makes the ending happen once.
 */
#include "engine/modules/module_external_ads.h"

#include <cmath>

#include "api/ads.h"
#include "engine/engine.h"
#include "engine/engine_global.h"
#include "engine/events/bus.h"
#include "engine/modules/module_external_api.h"
#include "engine/modules/module_game_info.h"
#include "engine/modules/outside/outside_call.h"
#include "runtime/data/number_text.h"
#include "runtime/data/settings.h"
#include "runtime/data/text.h"
#include "runtime/platform/module_loader.h"

namespace engine {
namespace {

using Ads = api::VerimondApiAds;

// The page address is percent-encoded because semicolons and equals signs divide the parameters
// here and may also occur in it. The time is cut to a whole number.
std::string intergiRequestAddress() {
    return rt::settings().intergiAddress + ";referring_url=" + rt::percentEncode(rt::host().facts().url) +
           ";number=" + rt::numberToText(rt::random()) +
           ";time=" + rt::numberToText(std::floor(rt::host().epochTime()));
}

template <class Package>
std::shared_ptr<Package> openPackage() {
    // The cast gives null if the loaded package is of another type, and a default `Package` then
    // takes its place. The result is therefore never null.
    const auto adapter = std::dynamic_pointer_cast<Package>(rt::host().modules().package(Package::NAME));
    return adapter ? adapter : std::make_shared<Package>();
}

void announce(std::string_view type) {
    bus().dispatchEvent(ExternalAdsEvent(type));
}

}  // namespace

ModuleExternalAds& EngineGlobal::module_external_ads() {
    return single<ModuleExternalAds>();
}

// `EngineGlobal::ads` decides first, and the game settings can only confirm it. With MochiAds
// chosen but off in the settings the answer is `NULL_ADS`, even if MindJolt is on. Intergi needs
// no setting, and any other choice leads to the MindJolt check.
std::string_view ModuleExternalAds::active() const {
    const ModuleGameInfo& gameSettings = EngineGlobal::module_game_info();
    if (EngineGlobal::ads == Ads::MOCHIADS) return gameSettings.mochiads() ? Ads::MOCHIADS : Ads::NULL_ADS;
    if (EngineGlobal::ads == Ads::INTERGI) return Ads::INTERGI;
    return gameSettings.api_mindjolt() ? Ads::MINDJOLT : Ads::NULL_ADS;
}

void ModuleExternalAds::onActivate(const rt::Value& arguments) {
    // A plain pointer that does not keep the stage alive, so the stage must outlive its use here.
    stage_ = arguments[0].as<rt::Stage>().get();
    PrototypeModuleStatic::onActivate(arguments);
}

void ModuleExternalAds::startAction() {
    events_ += whenReady(EngineGlobal::module_game_info().loaded(), EngineEvent::GAME_INFO_ON_DATA,
                         [this] { prepare(); });
}

void ModuleExternalAds::prepare() {
    if (active() == Ads::MOCHIADS) {
        allowScripting(rt::settings().mochiadsHosts);
        callOutside([this] { mochiads_ = openPackage<MochiadsPackage>(); });
    } else if (active() == Ads::INTERGI) {
        allowScripting(rt::settings().intergiHosts);
        callOutside([this] {
            intergi_ = openPackage<IntergiPackage>();
            intergi_->initialize(EngineGlobal::game_info().game_name(), intergiRequestAddress());
        });
    }
    // Only MindJolt has to wait: its interface is loaded by the external API module, not by
    // `prepare`. The other cases are ready at once, including the one without a network.
    const bool ready =
        active() != Ads::MINDJOLT || EngineGlobal::module_external_api().external_api_initialized();
    events_ += whenReady(ready, EngineEvent::EXTERNAL_API_INITIALIZED, [this] {
        // Set before the event, so that a listener that asks `external_ads_initialized` already
        // gets true.
        initialized_ = true;
        events_.clear();
        raiseEvent(EngineEvent::EXTERNAL_ADS_INITIALIZED);
    });
}

void ModuleExternalAds::showAd(bool skip) {
    const std::string_view network = active();
    // Listeners get the same two events as from a real advert, so they need no special case. No
    // sprite is made.
    if (skip || network == Ads::NULL_ADS) {
        announce(ExternalAdsEvent::START);
        announce(ExternalAdsEvent::FINISH);
        return;
    }

    clip_ = std::make_shared<rt::Sprite>();
    stage_->addChild(clip_);
    const bool shown = callOutside([&] {
        if (network == Ads::MOCHIADS) return showMochiads();
        if (network == Ads::INTERGI) return showIntergi();
        showMindJolt();
    });
    // A call that failed may leave no callback to wait for, so the advert is ended here. If a
    // callback has already ended it, `endAdvert` does nothing.
    if (!shown) endAdvert(ExternalAdsEvent::FINISH);
}

void ModuleExternalAds::showMochiads() {
    const auto started = [this] {
        announce(ExternalAdsEvent::START);
        scaleDisplay(true);
    };
    // Failing and being skipped count as finishing, so the game goes on in each case.
    const auto ended = [this] { endAdvert(ExternalAdsEvent::FINISH); };
    required(mochiads_).showPreGameAd({.settings = EngineGlobal::module_game_info().mochiads_obj(),
                                       .clip = clip_,
                                       .ad_started = started,
                                       .ad_finished = ended,
                                       .ad_failed = ended,
                                       .ad_skipped = ended});
}

void ModuleExternalAds::showIntergi() {
    // Unlike the other two networks, this one reports whether an advert was shown, and a false
    // answer is announced as `SKIP`.
    const auto done = [this](bool shown) {
        endAdvert(shown ? ExternalAdsEvent::FINISH : ExternalAdsEvent::SKIP);
    };
    required(intergi_).show({clip_, {stage_->stageWidth(), stage_->stageHeight()}, "Please Wait...", done});
}

void ModuleExternalAds::showMindJolt() {
    // Scaled before the call, so if the call fails, `endAdvert` still has to undo it. It can,
    // since `clip_` is set by then.
    scaleDisplay(true);
    required(EngineGlobal::module_external_api().mindjolt())
        .showPreGameAd({.clip = clip_,
                        .ad_started = [] {},
                        .ad_finished = [this] { endAdvert(ExternalAdsEvent::FINISH); }});
}

/// Unscaled is how the modal state has the display. An advert that outlasts that state, as it may in a debug
/// start, leaves the game's own scaling alone.
void ModuleExternalAds::scaleDisplay(bool scaled) {
    if (!EngineGlobal::engine().modal()) return;
    stage_->setScaleMode(scaled ? rt::Stage::ScaleMode::ShowAll : rt::Stage::ScaleMode::NoScale);
    stage_->setAlign(scaled ? rt::Stage::Align::Center : rt::Stage::Align::TopLeft);
}

void ModuleExternalAds::endAdvert(std::string_view event) {
    // A network may report twice, say a failure and then a finish. The second report finds no clip
    // and announces nothing.
    if (!clip_) return;
    scaleDisplay(false);
    clip_->removeFromParent();
    // `clip_` is null before the event goes out, so a listener may call `showAd` from its handler
    // without having the new clip cleared here.
    rt::retire(std::exchange(clip_, nullptr));
    announce(event);
}

}  // namespace engine
