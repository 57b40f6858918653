#include "api/gui/background.h"

#include "api/assets/skins.h"
#include "api/global.h"
#include "runtime/display/shape.h"
#include "runtime/motion/schedule.h"

namespace api {
namespace {

constexpr double SIDE = 4096;

}  // namespace

Background::Background(rt::Stage* stage) : ownStage_(stage), indicator_(createSkin("AssetLoadingIndicator")) {
    const auto square = std::make_shared<rt::Shape>();
    square->fill(rt::Path::rectangle({0, 0, SIDE, SIDE}), rt::Color{0x000000});
    addChild(square);
    indicator_->setPosition(SIDE / 2, SIDE / 2);
    addChild(indicator_);
    layOut();
}

void Background::setActive(bool active) {
    removeFromParent();
    layout_.end();
    indicator_->stop();
    if (!active || !stage()) return;
    stage()->addChild(rt::share(*this));
    indicator_->play();
    layOut();
    layout_ = rt::watchFrames([this] { layOut(); });
}

rt::Stage* Background::stage() const {
    return ownStage_ ? ownStage_ : VerimondApiGlobal::stage.get();
}

void Background::layOut() {
    if (const rt::Stage* root = stage())
        setPosition((root->stageWidth() - SIDE) / 2, (root->stageHeight() - SIDE) / 2);
}

}  // namespace api
