#include "engine/modules/module_main_background.h"

#include <algorithm>

#include "engine/engine_global.h"
#include "engine/events/bus.h"
#include "engine/gui/skin_pieces.h"
#include "engine/skins/skin_manager.h"
#include "runtime/data/number_text.h"
#include "runtime/motion/schedule.h"
#include "runtime/motion/tween.h"
#include "runtime/render/expectation.h"

namespace engine {
namespace {

/// How far the gradient reaches beyond the right and bottom edges.
constexpr double OVERSHOOT = 20;
/// Milliseconds after which the backdrop's rasters are painted ahead before anything else: what is expected
/// later goes first, and a slow machine with a moving progress bar paints little ahead in each frame.
constexpr double LONGEST_WAIT = 3000;

struct Alignment {
    std::string_view name;
    /// The share of the spare room that goes to the left of the picture, and above it.
    rt::Point share;
};
constexpr Alignment ALIGNMENTS[] = {
    {"left_top", {0, 0}},      {"center_top", {0.5, 0}},      {"right_top", {1, 0}},
    {"left_center", {0, 0.5}}, {"center_center", {0.5, 0.5}}, {"right_center", {1, 0.5}},
    {"left_bottom", {0, 1}},   {"center_bottom", {0.5, 1}},   {"right_bottom", {1, 1}},
};

double scaleFor(std::string_view mode, double toFitWidth, double toFitHeight) {
    if (mode == "no_scale") return 1;
    return mode == "no_border_all" ? std::max(toFitWidth, toFitHeight) : std::min(toFitWidth, toFitHeight);
}

rt::Subscription fade(rt::DisplayObject& object, double alpha, rt::Callback then = {}) {
    return rt::tween(
        object,
        {.alpha = alpha, .time = 0.5, .easing = rt::Easing::easeOutSine, .onComplete = std::move(then)});
}

}  // namespace

ModuleMainBackground& EngineGlobal::module_main_background() {
    return single<ModuleMainBackground>();
}

void ModuleMainBackground::onActivate(const rt::Value& arguments) {
    clearModule();
    requesting_ = arguments[0].toBoolean();
    PrototypeModuleStatic::onActivate(arguments);
}

void ModuleMainBackground::iniEvents() {
    events_ += EngineGlobal::stage().addEventListener(rt::Event::RESIZE, [this] { layOut(); });
    events_ += onEvent(EngineEvent::ENGINE_REQUEST_START, [this] { setRequesting(true); });
    events_ += onEvent(EngineEvent::ENGINE_REQUEST_STOP, [this] { setRequesting(false); });
}

void ModuleMainBackground::startAction() {
    container_ = std::make_shared<rt::Sprite>();
    container_->setName("backdrop");
    EngineGlobal::stage().addChild(container_);
    events_ +=
        EngineGlobal::skin_manager().getSkin(SkinManager::MAIN_BACKGROUND_SKIN, [this](const SkinItem& skin) {
            // The picture fills the screen: read on the spot, it would hold up the start-up screen.
            events_ += skin.whenRead({"MainBackgroundElement", "AssetLoader", "Loader"},
                                     [this, &skin] { build(skin); });
        });
}

void ModuleMainBackground::build(const SkinItem& skin) {
    RoundRect::Style style = RoundRect::Style::of(skin);
    style.border = style.corner = 0;
    const auto picture = skinElement(skin, "MainBackgroundElement");
    picture->setName("picture");
    // A picture may run on beyond its "bg", to fill the room that a window of another shape leaves.
    const auto measured = picture->getChildByName("bg") ? clipOf(*picture, "bg") : picture;
    const auto loader = skinElement(skin, "AssetLoader", "Loader");
    loader->setName("loader");
    loader->setAlpha(0);
    loader->setVisible(false);
    loader->stop();

    view_ = View{.gradient = std::make_shared<RoundRect>(0, 0, style),
                 .picture = picture,
                 .size = {measured->width(), measured->height()},
                 .loader = loader,
                 .align = skin.getParam("align").text(),
                 .scale = skin.getParam("scale").text()};
    container_->addChild(view_->gradient);
    container_->addChild(picture);
    container_->addChild(loader);
    container_->setAlpha(0);
    layOut();
    if (requesting_) setRequesting(true);
    fadeInWhenPainted();
}

void ModuleMainBackground::fadeInWhenPainted(bool first) {
    // While it is clear, its rasters are painted ahead, so that fading in paints nothing on the spot: shown
    // unpainted, the picture would hold up a frame for as long as a whole screen takes to paint.
    auto unpainted = std::make_shared<int>(2);
    const auto fadeIn = [this, unpainted] {
        if (--*unpainted > 0) return;
        ahead_.clear();
        events_ += fade(*container_, 1);
    };
    ahead_ += rt::expect(view_->gradient, *container_, first, fadeIn);
    ahead_ += rt::expect(view_->picture, *container_, first, fadeIn);
    if (first) return;
    ahead_ += rt::setTimeout(LONGEST_WAIT, [this] {
        ahead_.clear();
        fadeInWhenPainted(true);
    });
}

void ModuleMainBackground::layOut() {
    if (!view_) return;
    const rt::Point stage{EngineGlobal::stage().stageWidth(), EngineGlobal::stage().stageHeight()};
    view_->loader->setPosition(rt::roundHalfUp(stage.x / 2), rt::roundHalfUp(stage.y / 2));
    view_->gradient->setSize(stage.x + OVERSHOOT, stage.y + OVERSHOOT);

    const double scale = scaleFor(view_->scale, stage.x / view_->size.x, stage.y / view_->size.y);
    view_->picture->setScale(scale);
    const rt::Point spare = stage - view_->size * scale;
    for (const auto& [name, share] : ALIGNMENTS) {
        if (name == view_->align) view_->picture->setPosition(spare.x * share.x, spare.y * share.y);
    }
}

void ModuleMainBackground::setRequesting(bool requesting) {
    requesting_ = requesting;
    if (!view_) return;
    rt::MovieClip& loader = *view_->loader;
    if (requesting) {
        textOf(loader, "txt")->setText("");
        loader.setVisible(true);
        loader.play();
        loaderFade_ = fade(loader, 1);
    } else {
        loaderFade_ = fade(loader, 0, [&loader] {
            loader.setVisible(false);
            loader.stop();
        });
    }
}

void ModuleMainBackground::clearModule() {
    events_.clear();
    ahead_.clear();
    loaderFade_.end();
    view_.reset();
    if (const auto container = std::exchange(container_, nullptr)) container->removeFromParent();
}

}  // namespace engine
