/*
 * Moves a clip to a frame given as text, and reports which declared frame a clip has newly
 * reached, remembering the last label and number between looks.
 */
#include "framework/core/model/frames.h"

#include "framework/core/structure/translator.h"
#include "runtime/data/number_text.h"

namespace framework {

bool goToFrame(rt::MovieClip& clip, std::string_view frame, Playback playback) {
    const auto go = [&](auto where) {
        return playback == Playback::Play ? clip.gotoAndPlay(where) : clip.gotoAndStop(where);
    };
    if (const auto number = canonicalNumber(frame)) return go(rt::toInt32(*number));
    return !frame.empty() && go(frame);
}

const VerimondFrameworkFrameStructure* FrameWatch::look(
    const rt::MovieClip& clip, const VerimondFrameworkFramesStructureManager& frames) {
    // A new label returns before `number` is updated, so the next look can still find the same
    // frame by its number.
    if (clip.currentLabel() != label) {
        label = clip.currentLabel();
        return label ? frames.getFrameByName(*label) : nullptr;
    }
    if (clip.currentFrame() == number) return nullptr;
    number = clip.currentFrame();
    return frames.getFrameByName(std::to_string(number));
}

}  // namespace framework
