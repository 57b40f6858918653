#include "api/gui/background.h"

#include "api/assets/skins.h"
#include "api/global.h"
#include "runtime/display/shape.h"
#include "runtime/motion/schedule.h"
#include "runtime/render/expectation.h"

namespace api {
namespace {

constexpr double SIDE = 4096;
constexpr std::string_view INDICATOR = "AssetLoadingIndicator";

}  // namespace

Background::Background(rt::Stage* stage) : ownStage_(stage) {
    const auto square = std::make_shared<rt::Shape>();
    square->fill(rt::Path::rectangle({0, 0, SIDE, SIDE}), rt::Color{0x000000});
    addChild(square);
    layOut();
}

void Background::setActive(bool active) {
    removeFromParent();
    layout_.end();
    reading_.end();
    if (indicator_) indicator_->stop();
    if (!active || !stage()) return;
    stage()->addChild(rt::share(*this));
    if (indicator_) {
        indicator_->play();
    } else {
        readIndicator();
    }
    layOut();
    layout_ = rt::watchFrames([this] { layOut(); });
}

void Background::readIndicator() {
    // The cover first shows in the turn that starts the facade, which is long enough in a browser: the
    // indicator's art is read a slice a frame while the cover shows, then painted ahead, and the cover is
    // plain until it is there.
    reading_ = rt::onFrame([this] {
        if (!readSkinAhead(INDICATOR, rt::frameSlice())) return;
        reading_.end();
        const auto indicator = createSkin(INDICATOR);
        if (!indicator) return;
        indicator->setPosition(SIDE / 2, SIDE / 2);
        reading_ = rt::expect(indicator, *this, false, [this, indicator] {
            reading_.end();
            indicator_ = indicator;
            addChild(indicator_);
            indicator_->play();
        });
    });
}

rt::Stage* Background::stage() const {
    return ownStage_ ? ownStage_ : VerimondApiGlobal::stage.get();
}

void Background::layOut() {
    if (const rt::Stage* root = stage())
        setPosition((root->stageWidth() - SIDE) / 2, (root->stageHeight() - SIDE) / 2);
}

}  // namespace api
