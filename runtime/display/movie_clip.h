#pragma once

#include "runtime/display/sprite.h"
#include "runtime/display/timeline.h"

namespace rt {

/// A container with numbered, optionally labelled frames. Every symbol and named group of a library is one.
/// A child that belongs to one frame is among `children()` only on that frame.
class MovieClip : public Sprite {
public:
    struct Layer {
        std::shared_ptr<DisplayObject> object;
        /// 0 for every frame.
        int frame = 0;
        std::vector<Keyframe> keys{};
    };

    /// Called once, on an empty clip. `labels` rises by frame.
    void setTimeline(int totalFrames, std::vector<FrameLabel> labels, std::vector<Layer> layers);

    /// Frames count from 1.
    int currentFrame() const { return currentFrame_; }
    int totalFrames() const { return totalFrames_; }
    /// The label of this frame or of the nearest earlier one that has a label.
    std::optional<std::string> currentLabel() const;
    bool hasLabel(std::string_view label) const { return frameOf(label) != 0; }
    /// What the labelled frame alone shows, placed as it last was: for painting the frame ahead of its
    /// showing.
    std::vector<std::shared_ptr<const DisplayObject>> shownOnlyOn(std::string_view label) const;

    void play();
    void stop() { playing_.end(); }
    bool playing() const { return playing_.active(); }
    /// False, with nothing changed, when the clip has no such frame.
    bool gotoAndStop(int frame);
    bool gotoAndStop(std::string_view label);
    bool gotoAndPlay(int frame);
    bool gotoAndPlay(std::string_view label);

    /// A mark for the clip's user, as when it serves as a button. It does not stop pointer events.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    /// The loop's side: moves every playing clip on by one frame.
    static void stepAll();
    /// Whether a playing clip has more than one frame to show.
    static bool anyMoving();

private:
    struct PlacedLayer {
        Layer layer;
        Matrix restMatrix;
        double restAlpha = 1;
    };

    int frameOf(std::string_view label) const;
    void showFrame(int frame);
    void arrangeLayers();

    int currentFrame_ = 1;
    int totalFrames_ = 1;
    bool enabled_ = true;
    std::vector<FrameLabel> labels_;
    std::vector<PlacedLayer> layers_;
    Subscription playing_;
};

}  // namespace rt
