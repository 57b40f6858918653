#pragma once

#include "runtime/display/sprite.h"

namespace rt {

class TextField;

/// The host's drawing area.
struct Viewport {
    /// In device pixels.
    int width = 640;
    int height = 480;
    /// Device pixels to a unit of an unscaled stage.
    double density = 1;

    bool operator==(const Viewport&) const = default;
};

/// The display root. Raises `Event::RESIZE`, `FULL_SCREEN`, `ACTIVATE` and `DEACTIVATE`, and hears every
/// pointer and key event that bubbles.
class Stage : public Sprite {
public:
    enum class ScaleMode { ShowAll, NoScale };
    enum class Align { Center, TopLeft };
    enum class DisplayState { Normal, FullScreen };

    static constexpr double DESIGN_WIDTH = 640;
    static constexpr double DESIGN_HEIGHT = 480;

    /// The design size when showing all, the viewport's own when not scaling.
    double stageWidth() const;
    double stageHeight() const;

    ScaleMode scaleMode() const { return scaleMode_; }
    void setScaleMode(ScaleMode mode);
    Align align() const { return align_; }
    void setAlign(Align align);
    DisplayState displayState() const { return displayState_; }
    /// The host may refuse; `Event::FULL_SCREEN` follows a change.
    void setDisplayState(DisplayState state);
    /// 0 stops frames, clips and tweens.
    double frameRate() const { return frameRate_; }
    void setFrameRate(double framesPerSecond);
    Color color() const { return color_; }
    void setColor(Color color);

    std::shared_ptr<TextField> focus() const { return focus_.lock(); }
    void setFocus(const std::shared_ptr<TextField>& field);

    const Viewport& viewport() const { return viewport_; }
    /// From stage coordinates to device pixels.
    Matrix deviceMatrix() const;
    /// The device pixels that show the stage; the rest is letterbox.
    Rect deviceArea() const;

private:
    friend class DisplayObject;
    friend class Input;
    friend class Runtime;

    void setViewport(const Viewport& viewport);
    void noteDisplayState(DisplayState state);
    void layoutChanged(Point oldSize);

    Viewport viewport_;
    ScaleMode scaleMode_ = ScaleMode::ShowAll;
    Align align_ = Align::Center;
    DisplayState displayState_ = DisplayState::Normal;
    double frameRate_ = 31;
    Color color_;
    /// In device pixels, so that it stays true when the scale mode changes.
    Point pointer_;
    std::weak_ptr<TextField> focus_;
};

Stage& stage();

}  // namespace rt
