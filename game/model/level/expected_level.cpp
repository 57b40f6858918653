/*
 * Waits for a level's art to be read, then builds a separate copy of the level screen around it
 * and gives that to the renderer to expect.
 */
#include "game/model/level/expected_level.h"

#include "framework/core/depositary/depositary.h"
#include "framework/core/structure/screens.h"
#include "framework/framework.h"
#include "game/model/services.h"
#include "runtime/render/expectation.h"

namespace game {

rt::Subscription expectLevel(int level) {
    using framework::VerimondFramework;
    const auto* screen =
        VerimondFramework::screens() ? VerimondFramework::screens()->getScreenByName("game") : nullptr;
    if (!screen) return {};
    // Reading a level's art in one go would stall the screen that has just begun.
    return VerimondFramework::depositary()->whenRead(numbered("Assetlevel", level), [screen, level] {
        // Keep these steps in line with GameScreen's constructor and LevelPictures::build, which
        // empty the real container and add the same graphic to it.
        const auto view = createGraphic(screen->view().depositary());
        const auto container = containerOf(*view);
        container->removeChildren();
        container->addChild(createGraphic(numbered("Assetlevel", level)));
        return rt::expect(view, *VerimondFramework::container());
    });
}

}  // namespace game
