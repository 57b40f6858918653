/*
 * Shows a strip with the language flags and the current language's name, and removes it at the
 * next FORM_CLOSE. startAction puts an empty container on the stage and asks for the skin; build
 * then fills it, and centre places it again on each stage resize. centre relies on width_, which
 * build sets before its first call.
 */
#include "engine/modules/module_mini_language_selector.h"

#include "engine/engine_dictionary.h"
#include "engine/engine_global.h"
#include "engine/events/bus.h"
#include "engine/gui/language_selector.h"
#include "engine/gui/round_rect.h"
#include "engine/gui/skin_pieces.h"
#include "engine/skins/skin_manager.h"
#include "runtime/data/number_text.h"
#include "runtime/motion/tween.h"

namespace engine {
namespace {

constexpr double GAP = LanguageSelector::GAP;
constexpr double MARGIN = 3 * GAP;

}  // namespace

ModuleMiniLanguageSelector& EngineGlobal::module_preloader_language_selector() {
    return single<ModuleMiniLanguageSelector>();
}

void ModuleMiniLanguageSelector::iniEvents() {
    // Subscriptions of an earlier run go first, or they would act beside the new ones.
    clearEvents();
    events_ += onEvent(EngineEvent::FORM_CLOSE, [this] {
        clearEvents();
        clearModule();
    });
}

void ModuleMiniLanguageSelector::startAction() {
    clearModule();
    container_->setName("language_strip");
    EngineGlobal::stage().addChild(container_);
    events_ += EngineGlobal::skin_manager().getSkin(SkinManager::PRELOADER_LANGUAGE_SKIN,
                                                    [this](const SkinItem& skin) { build(skin); });
}

void ModuleMiniLanguageSelector::build(const SkinItem& skin) {
    const auto caption = skinElement(skin, "TextLanguage");
    const auto name = caption->getChildByName<rt::TextField>("txt");
    // Without the text field or the Selected class the container stays on the stage empty, with no
    // resize or language subscription.
    if (!name || !skin.getClassByClassName("Selected")) return;

    const auto flags = std::make_shared<LanguageSelector>(skin, "Selected", rt::Point{2 * GAP, MARGIN});
    const double gaps = static_cast<double>(EngineDictionary::languages().size()) - 1;
    // The flags, the gaps between them and a margin at either end: five languages take 4 gaps and
    // 2 * 3 for the margins, so the flags' width plus 10 * GAP.
    width_ = flags->flagsSize().x + GAP * gaps + 2 * MARGIN;
    const double height = rt::roundHalfUp(flags->flagsSize().y + 2 * GAP + caption->height());
    caption->setPosition((width_ - caption->width()) / 2, flags->flagsSize().y + GAP);

    container_->addChild(std::make_shared<RoundRect>(width_, height, RoundRect::Style::of(skin)));
    container_->addChild(caption);
    container_->addChild(flags);
    const auto showName = [name] {
        name->setText(EngineDictionary::getLanguageByName(EngineDictionary::language()));
    };
    showName();
    events_ += onEvent(EngineEvent::CHANGE_LANGUAGE, showName);
    centre();
    events_ += EngineGlobal::stage().addEventListener(rt::Event::RESIZE, [this] { centre(); });

    container_->setAlpha(0);
    container_->setY(50);
    events_ += rt::tween(*container_, {.alpha = 1, .time = 0.5, .easing = rt::Easing::easeOutSine});
    events_ += rt::tween(*container_, {.y = 2, .time = 1, .easing = rt::Easing::easeOutBounce});
}

void ModuleMiniLanguageSelector::centre() {
    // A stage 800 wide and a strip 301 wide give 249.5, which rounds to 250, so the strip starts
    // on a whole pixel.
    container_->setX(rt::roundHalfUp((EngineGlobal::stage().stageWidth() - width_) / 2));
}

void ModuleMiniLanguageSelector::clearModule() {
    container_->removeFromParent();
    container_->removeChildren();
}

}  // namespace engine
