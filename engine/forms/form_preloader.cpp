/*
 * Runs the start-up sequence from progress bar to play button, around an optional advert. The
 * visible parts are gathered in a container that stays off the form until showContent() attaches
 * it. A full bar and a finished advert may come in either order, and together they raise
 * ON_PROGRESS_DONE. The PRELOADER_COMPLETED event then leads to the play button, or straight to
 * the play event when no button is wanted.
 */
#include "engine/forms/form_preloader.h"

#include "api/ads.h"
#include "engine/engine_global.h"
#include "engine/events/bus.h"
#include "engine/modules/fetch_modules.h"
#include "engine/modules/module_external_ads.h"
#include "runtime/data/number_text.h"
#include "runtime/motion/tween.h"

namespace engine {
namespace {

constexpr int PLAY_PHRASE = 128;
constexpr int INITIALIZING_PHRASE = 173;
constexpr double SPACING = 6;
constexpr rt::Point BAR_WITHOUT_SKIN{300, 40};

bool hasAdvertNetwork() {
    return EngineGlobal::module_external_ads().active() != api::VerimondApiAds::NULL_ADS;
}

}  // namespace

void FormPreloader::ini() {
    form_ = std::make_shared<rt::Sprite>();
    Form::ini();
    // Measured for its size alone; it is not added to the content.
    const auto area = skinElement(skin_, "MainBg");
    formWidth_ = area->width();
    formHeight_ = area->height();

    double top = 0;
    if (partnerSkin_.skin()) {
        const auto band = skinElement(partnerSkin_, "MainBg");
        addLogo(partnerSkin_, {rt::roundHalfUp((formWidth_ - band->width()) / 2), 0});
        // With a band 50 high and a logo 100 high, the logo starts at 56 and the bar at 56 + 100 +
        // 6 = 162.
        top = band->height() + SPACING;
        formHeight_ += band->height();
    }
    const double barTop = top + addLogo(skin_, {0, top})->height() + SPACING;
    // The button shares the bar's place and stays hidden until offerPlay() has faded the bar.
    play_ = &addButton(addElement(skin_, "PlayButton", {0, barTop}), PLAY_PHRASE);
    play_->clip().setName("btn_play");
    play_->setVisible(false);
    if (partnerSkin_.skin())
        setTakesPointer(*addElement(skin_, "And", {rt::roundHalfUp(formWidth_ / 2), top}), false);
    addBar(barTop);
}

std::shared_ptr<rt::MovieClip> FormPreloader::addElement(const SkinItem& skin, std::string_view className,
                                                         rt::Point place) {
    auto element = skinElement(skin, className);
    element->setName(std::string(className));
    element->setPosition(place.x, place.y);
    content_->addChild(element);
    return element;
}

std::shared_ptr<rt::MovieClip> FormPreloader::addLogo(const SkinItem& skin, rt::Point place) {
    auto logo = addElement(skin, "Logo", place);
    // The skin is captured by reference, so it must outlive the click subscription.
    events_ += onClick(*logo, [&skin] { EngineGlobal::getURL(skin.link(), "_blank", "preloader"); });
    return logo;
}

void FormPreloader::addBar(double top) {
    const auto indicator = skinElement(skin_, "Indicator");
    const rt::Point size =
        skin_.skin() ? rt::Point{indicator->width(), indicator->height()} : BAR_WITHOUT_SKIN;
    // The skin's own parameters come before the measured size. A bar 300 wide on a form 500 wide
    // is placed at x = 100.
    const double width = skin_.numberParam("width", size.x);
    const double height = skin_.numberParam("height", size.y);
    bar_ = std::make_shared<ProgressBar>(width, height, RoundRect::Style::of(skin_));
    bar_->setPosition(rt::roundHalfUp((formWidth_ - width) / 2), top);
    content_->addChild(bar_);

    percent_ = addElement(skin_, "Procents", {rt::roundHalfUp(formWidth_ / 2), top + height + SPACING});
    setTakesPointer(*percent_, false);
    percentText_ = &addText(textOf(*percent_, "txt"), INITIALIZING_PHRASE);
}

void FormPreloader::iniEvents() {
    Form::iniEvents();
    events_ += onEvent(EngineEvent::PRELOADER_COMPLETED, [this] { offerPlay(); });
    raiseOnClick(*play_, ON_CLICK_PLAY_BUTTON);
    events_ += whenReady(EngineGlobal::module_external_ads().external_ads_initialized(),
                         EngineEvent::EXTERNAL_ADS_INITIALIZED, [this] { handOverToAdvert(); });
}

void FormPreloader::clearEvents() {
    Form::clearEvents();
    // These subscriptions are kept apart from events_ so that endAdvert() can drop them alone,
    // which is why they need clearing here too.
    advertEvents_.clear();
}

void FormPreloader::iniData(const rt::Value& params) {
    skipsAdvert_ = params[1].toBoolean();
    // With an advert network the play button is not wanted, whatever the param says, and the bar
    // jumps.
    wantsPlayButton_ = params[0].toBoolean() && !hasAdvertNetwork();
    barJumps_ = skipsAdvert_ || hasAdvertNetwork();

    events_ += bar_->addEventListener(ProgressBarEvent::COMPLETE, [this] {
        barFull_ = true;
        checkDone();
    });
    events_ += onEvent(EngineEvent::PRELOADER_PROGRESS,
                       [this](const rt::Value& progress) { showProgress(progress["proc"].toNumber()); });
    events_ += whenReady(EngineGlobal::module_get_level().level_initialized(), EngineEvent::LEVEL_INITIALIZED,
                         [this] {
                             // Level data overrides both choices made above: the button is wanted
                             // and the bar jumps, even with an advert network.
                             if (EngineGlobal::module_get_level().level_data())
                                 wantsPlayButton_ = barJumps_ = true;
                         });
}

void FormPreloader::handOverToAdvert() {
    // Subscribed before showAd(), so an end reported during that call is not missed.
    advertEvents_ += onEvent(ExternalAdsEvent::FINISH, [this] { endAdvert(); });
    advertEvents_ += onEvent(ExternalAdsEvent::SKIP, [this] { endAdvert(); });
    EngineGlobal::module_external_ads().showAd(skipsAdvert_);
}

void FormPreloader::endAdvert() {
    advertEvents_.clear();
    // With a network the content stays off the form until offerPlay() needs it.
    if (!hasAdvertNetwork()) showContent();
    advertOver_ = true;
    checkDone();
}

void FormPreloader::showContent() {
    // Both endAdvert() and offerPlay() may come here; the test keeps the stop request from being
    // raised twice.
    if (content_->parent()) return;
    raiseEvent(EngineEvent::ENGINE_REQUEST_STOP);
    form_->addChild(content_);
}

void FormPreloader::showProgress(double percent) {
    if (barJumps_) {
        bar_->setGoalProgressDebug(percent);
    } else {
        bar_->setGoalProgress(percent);
    }
    // Shows where the bar stands, not the goal just set, so the number and the bar agree. A bar at
    // 41.5 reads "42%".
    percentText_->textfield().setText(rt::Value(rt::roundHalfUp(bar_->current_progress())).toString() + "%");
}

void FormPreloader::checkDone() {
    // Called from both sides; whichever condition is met last gets past this test.
    if (!barFull_ || !advertOver_) return;
    percentText_->setId(INITIALIZING_PHRASE);
    dispatchEvent(FormEvent(ON_PROGRESS_DONE));
}

void FormPreloader::offerPlay() {
    const rt::Tween fadeOut{.alpha = 0, .time = 0.2, .easing = rt::Easing::easeOutSine};
    rt::tween(*percent_, fadeOut).detach();
    rt::tween(*bar_, fadeOut).detach();
    // Without a skin there is no button to press.
    if (!wantsPlayButton_ || !skin_.skin()) return dispatchEvent(FormEvent(ON_CLICK_PLAY_BUTTON));

    // After an advert the content is not on show yet.
    showContent();
    rt::MovieClip& button = play_->clip();
    // Made transparent and moved left before it becomes visible, so it does not flash at full
    // strength. It returns to x = 0, its place from ini(), in a slower tween than the fade.
    button.setAlpha(0);
    button.setX(-40);
    button.setVisible(true);
    rt::tween(button, {.alpha = 1, .time = 0.5, .easing = rt::Easing::easeOutSine}).detach();
    rt::tween(button, {.x = 0, .time = 1, .easing = rt::Easing::easeOutElastic}).detach();
}

}  // namespace engine
