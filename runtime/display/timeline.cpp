/*
 * Finds the pose of a keyframed object on a given frame, by easing between the keys on either side
 * of it, and applies it to the object's rest matrix.
 */
#include "runtime/display/timeline.h"

#include <algorithm>

namespace rt {

Matrix Pose::applyTo(const Matrix& rest) const {
    return Matrix::translation(x, y) * rest * Matrix::rotation(rotation) * Matrix::scaling(scaleX, scaleY);
}

Pose poseAt(const std::vector<Keyframe>& keys, int frame) {
    const auto next =
        std::find_if(keys.begin(), keys.end(), [&](const auto& key) { return key.frame > frame; });
    // Before the first key its pose holds, and there is no earlier key to step back to.
    if (next == keys.begin()) return next->pose;
    const Keyframe& last = *(next - 1);
    if (next == keys.end()) return last.pose;

    // The next key is strictly later, so the divisor is never 0. With keys on 1 and 11, frame 6
    // eases 5 / 10; frame 1 eases 0.
    const double share =
        ease(next->easing, static_cast<double>(frame - last.frame) / (next->frame - last.frame));
    Pose pose = last.pose;
    for (const auto value :
         {&Pose::x, &Pose::y, &Pose::scaleX, &Pose::scaleY, &Pose::rotation, &Pose::alpha}) {
        pose.*value += (next->pose.*value - pose.*value) * share;
    }
    return pose;
}

}  // namespace rt
