/*
 * Sets up the stage, then checks on each frame whether the application has loaded, and adds the
 * preloader when it has.
 */
#include "game/entry.h"

#include "embedded/game_ini.h"
#include "runtime/motion/schedule.h"
#include "runtime/platform/host.h"

namespace game {

GameCustomizedExternalPreloder::GameCustomizedExternalPreloder(rt::Stage* stage)
    : VerimondFrameworkExternalPreloader(embedded::game_ini(), stage) {}

LorrimekFrameworkMobile::LorrimekFrameworkMobile() {
    rt::stage().setScaleMode(rt::Stage::ScaleMode::ShowAll);
    rt::stage().setColor({0x000000});
    loading_ = rt::onFrame([this] {
        if (!rt::host().applicationProgress().complete()) return;
        // Ended first, so that no later frame adds a second preloader.
        loading_.end();
        addChild(std::make_shared<GameCustomizedExternalPreloder>(&rt::stage()));
    });
}

}  // namespace game
