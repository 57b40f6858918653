/*
 * Runs one medal's notice from fade-in to fade-out. The constructor fills the skin and asks for
 * its picture while the notice is still hidden; activate then shows it in a slot. A chain of
 * callbacks does the rest: the end of the fade-in starts a timer, and the timer hides the notice
 * and raises CLOSE. The owner chooses the slots and may move the notice meanwhile.
 */
#include "engine/gui/achivment_element.h"

#include "engine/engine_global.h"
#include "engine/gallery/gallery_manager.h"
#include "engine/gui/skin_pieces.h"
#include "runtime/motion/tween.h"

namespace engine {
namespace {

constexpr double PADDING = 4;
constexpr double STAY_MILLISECONDS = 1500;
constexpr rt::Easing EASING = rt::Easing::easeOutQuint;

}  // namespace

AchivmentElement::AchivmentElement(rt::Sprite& layer, std::shared_ptr<rt::MovieClip> skin,
                                   const StructureAchivment& medal)
    : layer_(layer), skin_(std::move(skin)), medal_(medal) {
    textOf(*skin_, "txt_points")->setText(medal.point());
    setTakesPointer(*skin_, false);
    skin_->setVisible(false);
    layer_.addChild(skin_);
    EngineGlobal::gallery_manager().getImage(clipOf(*skin_, "image"), medal.image());
}

void AchivmentElement::activate(std::size_t slot) {
    // Bound only now: the layer may have been off the stage meanwhile, which ends a binding.
    title_.emplace(textOf(*skin_, "txt_title")).setText(medal_.name());
    description_.emplace(textOf(*skin_, "txt_description")).setText(medal_.description());

    skin_->setVisible(true);
    skin_->setAlpha(0);
    // Added again so that it lies above whatever joined the layer after the constructor ran.
    layer_.addChild(skin_);
    iniPosition(slot);
    // The stay counts from the end of the fade-in: 0.5 s to appear and 1.5 s in full, so CLOSE
    // comes about 2 s after activate and the skin is hidden 0.25 s later.
    const auto stay = [this] { stay_ = rt::setTimeout(STAY_MILLISECONDS, [this] { hide(); }); };
    fade_ = rt::tween(*skin_, {.alpha = 1, .time = 0.5, .easing = EASING, .onComplete = stay});
}

void AchivmentElement::iniPosition(std::size_t slot) {
    skin_->setPosition(PADDING, slotY(slot));
}

void AchivmentElement::changePosition(std::size_t slot) {
    // Kept out of fade_, which may hold the fade-in whose end starts the timer; without that the
    // notice would not close.
    rt::tween(*skin_, {.y = slotY(slot), .time = 0.5, .easing = EASING}).detach();
}

double AchivmentElement::slotY(std::size_t slot) const {
    // Negative y is upwards. With a skin 60 high, slot 0 lies at -64 and slot 1 at -128. The
    // notice's own height sets the step, so stacked notices need equal heights.
    return -static_cast<double>(slot + 1) * (skin_->height() + PADDING);
}

void AchivmentElement::hide() {
    const auto vanish = [this] { skin_->setVisible(false); };
    fade_ = rt::tween(*skin_, {.alpha = 0, .time = 0.25, .easing = EASING, .onComplete = vanish});
    dispatchEvent(rt::Event(CLOSE));
}

}  // namespace engine
