#pragma once

#include "engine/gui/radio_button.h"

namespace engine {

class RadioGroupEvent : public ValueEvent {
public:
    /// Its value is the chosen button's.
    static constexpr std::string_view ON_SELECT = "on_select";

    using ValueEvent::ValueEvent;
};

/// A row of tabs. It keeps no current value: it raises `RadioGroupEvent::ON_SELECT` on itself for every
/// click, and its buttons follow that event whoever raises it.
class RadioGroup final : public rt::Sprite {
public:
    static constexpr std::string_view ALIGN_LEFT = "left";
    /// The first button is the rightmost.
    static constexpr std::string_view ALIGN_RIGHT = "right";

    struct Layout {
        double gap = 0;
        std::string_view align = ALIGN_LEFT;
        double textInset = RadioButton::DEFAULT_TEXT_INSET;
    };

    /// Puts a new group on top of the host. Buttons that would overflow the area's width shrink together,
    /// towards its bottom edge.
    static std::shared_ptr<RadioGroup> create(rt::Sprite& host, const rt::Rect& area, const Layout& layout);

    RadioGroup(const rt::Rect& area, const Layout& layout);

    void addRadioButton(std::shared_ptr<rt::MovieClip> skin, const RadioButton::Options& options);
    void select(const rt::Value& value) { dispatchEvent(RadioGroupEvent(RadioGroupEvent::ON_SELECT, value)); }
    rt::Subscription onSelect(std::function<void(const rt::Value&)> handler);
    void resize();

private:
    const rt::Rect area_;
    const Layout layout_;
    std::vector<std::unique_ptr<RadioButton>> buttons_;
    rt::Subscriptions events_;
};

}  // namespace engine
