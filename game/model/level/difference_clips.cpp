/*
 * Finds the numbered clips of a picture, draws and shows their variants, and picks the object to
 * test for a click.
 */
#include "game/model/level/difference_clips.h"

#include "game/model/services.h"
#include "runtime/platform/host.h"

namespace game {

std::shared_ptr<rt::MovieClip> findDifference(const rt::Sprite& picture, int number,
                                              const std::string& asset) {
    const std::string name = numbered("d", number);
    auto clip = picture.getChildByName<rt::MovieClip>(name);
    if (!clip) reportError("Error. " + name + " is not exist. В уровне " + asset + " должно 10 отличий.");
    return clip;
}

int randomVariant(const rt::MovieClip& clip) {
    return rt::randomInt(1, clip.totalFrames());
}

void showVariant(rt::MovieClip& clip, int frame) {
    clip.gotoAndStop(frame);
    if (const auto zone = clip.getChildByName("hint")) zone->setAlpha(0);
}

const rt::DisplayObject& clickZone(const rt::MovieClip& clip) {
    // The clip still owns the zone once the local pointer is gone. Use the reference at once,
    // before a change of frame can bring another zone.
    if (const auto zone = clip.getChildByName("hint")) return *zone;
    return clip;
}

}  // namespace game
