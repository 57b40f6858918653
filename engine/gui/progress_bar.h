#pragma once

#include "engine/events/value_event.h"
#include "engine/gui/round_rect.h"
#include "runtime/display/sprite.h"

namespace engine {

class ProgressBarEvent : public ValueEvent {
public:
    static constexpr std::string_view COMPLETE = "progress_bar_complete";

    using ValueEvent::ValueEvent;
};

/// A pill that fills at its own pace towards a goal, both in percent. When it is full it raises
/// `ProgressBarEvent::COMPLETE` and stops; it also stops on leaving the stage.
class ProgressBar final : public rt::Sprite {
public:
    ProgressBar(double width, double height, const RoundRect::Style& style);

    double current_progress() const { return current_; }
    /// Jumps there, and stays.
    void setCurrentProgress(double percent);
    void setGoalProgress(double percent);
    void setGoalProgressDebug(double percent) { setCurrentProgress(percent); }

private:
    void tick();
    void drawFill();

    const RoundRect::Style style_;
    const rt::Rect track_;
    const double step_;
    const std::shared_ptr<rt::Shape> fill_ = std::make_shared<rt::Shape>();
    double current_ = 0;
    double goal_ = 0;
    std::optional<double> drawn_;
    rt::Subscriptions events_;
};

}  // namespace engine
