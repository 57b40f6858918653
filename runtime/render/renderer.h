#pragma once

#include "runtime/render/compositor.h"
#include "runtime/render/expectation.h"
#include "runtime/render/shown_frame.h"

namespace rt {

/// Keeps a screen in step with the stage by repainting only where two frames differ, and spends what is left
/// of each frame on the rasters of what is expected next.
class Renderer {
public:
    /// While it lasts, `rt::shownFrame` gives what it shows.
    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// Painting ahead spends what is left of the turn's share, so that a turn busy with other work stays
    /// short. Where the last turn painted nothing, nothing waits for painting any longer.
    void beginTurn();
    /// `overlay`, if any, lies above the stage, and its matrix leads to device pixels.
    std::vector<Rect> paint(Canvas& screen, const DisplayObject* overlay);
    /// For a frame that changes nothing on the screen.
    void paintAhead();
    /// Whether expected rasters are left that would fit the cache.
    bool hasWorkAhead() const { return workAhead_; }
    /// Whether the last frame changed nothing on the screen.
    bool still() const { return still_; }
    void forgetScreen() { background_.reset(); }
    /// Null while the screen's content is unknown.
    std::shared_ptr<ShownFrame> shownFrame() const;

private:
    /// What is expected, and the expectations it comes from, in the order of need.
    struct Expected {
        Compositor::Expected items;
        std::vector<std::shared_ptr<Expectation>> sources;
    };

    Expected expectedItems() const;
    void beginFrame(const Expected& expected);
    /// A turn that has shown a frame stays within its share, and one whose frame shows a change within a
    /// quarter, unless the last one found none of it left; one that shows nothing paints a part anyway.
    void paintAhead(const Expected& expected, bool shown);

    Compositor compositor_;
    DisplayList shown_;
    /// Nothing while the screen's content is unknown.
    std::optional<Color> background_;
    Rect screenArea_;
    bool workAhead_ = false;
    bool still_ = false;
    bool paintedThisTurn_ = false;
    /// The last turn left work ahead undone and took no step of it.
    bool starved_ = false;
};

}  // namespace rt
