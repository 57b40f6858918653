#pragma once

#include <optional>
#include <string>

#include "framework/core/structure/gates.h"
#include "runtime/display/movie_clip.h"

namespace framework {

enum class Playback { Play, Stop };

/// `frame` is a number when it is written as one, else a label. False, with nothing changed, when the clip
/// lacks it.
bool goToFrame(rt::MovieClip& clip, std::string_view frame, Playback playback);

/// Tells which declared frame a clip has reached since the last look: by its label when that has changed,
/// else by its number.
struct FrameWatch {
    /// Null when it has reached none.
    const VerimondFrameworkFrameStructure* look(const rt::MovieClip& clip,
                                                const VerimondFrameworkFramesStructureManager& frames);

    std::optional<std::string> label;
    int number = 0;
};

}  // namespace framework
