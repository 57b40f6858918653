/*
 * Runs a clip's frames by adding, removing and posing its layers' objects as children. The
 * timeline is set first; after that, jumps and the loop's steps alike go through showFrame, which
 * leaves the children to arrangeLayers. Playing clips are found through one list shared by all
 * clips, where each has a playhead while it plays.
 */
#include "runtime/display/movie_clip.h"

#include "runtime/motion/task_list.h"

namespace rt {
namespace {

struct Playhead : Link {
    MovieClip* clip;
};

TaskList<Playhead>& playheads() {
    return immortal<TaskList<Playhead>>();
}

}  // namespace

void MovieClip::setTimeline(int totalFrames, std::vector<FrameLabel> labels, std::vector<Layer> layers) {
    totalFrames_ = totalFrames;
    labels_ = std::move(labels);
    for (auto& layer : layers) {
        if (layer.frame == 0) addChild(layer.object);
        // The rest placement is read before arrangeLayers first poses the object, since every
        // later pose is applied to it.
        const Matrix matrix = layer.object->matrix();
        const double alpha = layer.object->alpha();
        // A clip of one frame needs no timeline, and so does not hold on to children that are removed.
        if (totalFrames > 1 || layer.frame != 0) layers_.push_back({std::move(layer), matrix, alpha});
    }
    arrangeLayers();
}

std::optional<std::string> MovieClip::currentLabel() const {
    const auto found = std::find_if(labels_.rbegin(), labels_.rend(),
                                    [&](const auto& label) { return label.frame <= currentFrame_; });
    return found == labels_.rend() ? std::nullopt : std::optional(found->name);
}

std::vector<std::shared_ptr<const DisplayObject>> MovieClip::shownOnlyOn(std::string_view label) const {
    const int frame = frameOf(label);
    std::vector<std::shared_ptr<const DisplayObject>> objects;
    for (const PlacedLayer& placed : layers_) {
        // Frame 0 means an unknown label here but "every frame" in a layer, so without the test an
        // unknown label would match those layers.
        if (frame != 0 && placed.layer.frame == frame) objects.push_back(placed.layer.object);
    }
    return objects;
}

void MovieClip::play() {
    if (!playing()) playing_ = playheads().add({{}, this});
}

bool MovieClip::gotoAndStop(int frame) {
    if (frame < 1 || frame > totalFrames_) return false;
    // Stopping comes before the new frame, whose added and removed children may have listeners:
    // one that calls play() then has the last word.
    stop();
    showFrame(frame);
    return true;
}

bool MovieClip::gotoAndStop(std::string_view label) {
    return gotoAndStop(frameOf(label));
}

bool MovieClip::gotoAndPlay(int frame) {
    if (frame < 1 || frame > totalFrames_) return false;
    play();
    showFrame(frame);
    return true;
}

bool MovieClip::gotoAndPlay(std::string_view label) {
    return gotoAndPlay(frameOf(label));
}

void MovieClip::stepAll() {
    for (const auto& playhead : playheads().snapshot()) {
        // Stepping an earlier clip can run listeners that stop this one, and the snapshot still
        // holds its playhead.
        if (!playhead->live) continue;
        MovieClip& clip = *playhead->clip;
        // Wraps from the last frame to the first: of 5 frames, 4 leads to 4 % 5 + 1 = 5, and 5
        // leads to 1. A clip of one frame stays on 1, and showFrame returns at once.
        clip.showFrame(clip.currentFrame_ % clip.totalFrames_ + 1);
    }
}

bool MovieClip::anyMoving() {
    const auto heads = playheads().snapshot();
    return std::any_of(heads.begin(), heads.end(),
                       [](const auto& head) { return head->clip->totalFrames_ > 1; });
}

int MovieClip::frameOf(std::string_view label) const {
    const auto found =
        std::find_if(labels_.begin(), labels_.end(), [&](const auto& entry) { return entry.name == label; });
    return found == labels_.end() ? 0 : found->frame;
}

void MovieClip::showFrame(int frame) {
    if (frame == currentFrame_) return;
    // Listeners of children that come and go may drop the last owner of this clip, which must last
    // until the layers are arranged.
    const auto alive = weak_from_this().lock();
    currentFrame_ = frame;
    // Watchers of frames must hear of it even when the picture stays the same.
    invalidate();
    arrangeLayers();
}

void MovieClip::arrangeLayers() {
    // The nearest lower layer that is a child now. A newcomer goes in just above it, or at the
    // bottom when there is none, so children added by other code do not upset the order of the
    // layers.
    const DisplayObject* below = nullptr;
    for (const auto& [layer, restMatrix, restAlpha] : layers_) {
        DisplayObject& object = *layer.object;
        if (layer.frame == currentFrame_) {
            const auto place = std::find_if(children().begin(), children().end(),
                                            [&](const auto& child) { return child.get() == below; });
            addChildAt(layer.object, below ? static_cast<std::size_t>(place - children().begin()) + 1 : 0);
        } else if (layer.frame != 0) {
            removeChild(object);
        }
        // Passes over layers of other frames, and objects that other code has removed or given to
        // another parent; those are neither posed nor put back by a layer of every frame.
        if (object.parent() != this) continue;
        below = &object;
        if (layer.keys.empty()) continue;
        const Pose pose = poseAt(layer.keys, currentFrame_);
        // Starts from the rest placement and not the current one, so frames can be shown in any
        // order without drift. A rest alpha of 0.5 under a pose of 0.5 gives 0.25.
        object.setMatrix(pose.applyTo(restMatrix));
        object.setAlpha(restAlpha * pose.alpha);
    }
}

}  // namespace rt
