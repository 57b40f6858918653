#pragma once

#include <string>
#include <vector>

#include "runtime/geometry/geometry.h"
#include "runtime/motion/easing.h"

namespace rt {

/// How far a keyframed child is from where it was drawn.
struct Pose {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double alpha = 1;

    Matrix applyTo(const Matrix& rest) const;
};

struct Keyframe {
    int frame = 1;
    Pose pose;
    /// The curve that leads to this key.
    Easing easing = Easing::linear;
};

/// `keys` is not empty and rises by frame.
Pose poseAt(const std::vector<Keyframe>& keys, int frame);

struct FrameLabel {
    int frame = 1;
    std::string name;
};

}  // namespace rt
