#pragma once

#include "engine/events/value_event.h"
#include "engine/gui/multilanguage_text_field.h"
#include "runtime/display/movie_clip.h"

namespace engine {

class RadioButtonEvent : public ValueEvent {
public:
    static constexpr std::string_view RESIZE_BUTTON = "resize_button";
    /// Its value is the button's.
    static constexpr std::string_view ON_CLICK = "on_click";

    using ValueEvent::ValueEvent;
};

/// A tab that stretches to fit its label, and is checked while its host's last selection equals its value.
///
/// Both frames of its skin have the clips "mc_left", "mc_center" and "mc_right", and share the text field
/// "txt". An end clip closes the row on its frame 1 and joins a neighbour on its frame 2.
class RadioButton : public rt::EventDispatcher {
public:
    static constexpr std::string_view CHECKED = "checked";
    static constexpr std::string_view UNCHECKED = "unchecked";
    static constexpr double DEFAULT_TEXT_INSET = 10;

    struct Options {
        rt::Value value;
        /// A text, or a map of texts by language code. A phrase wins over it.
        rt::Value text{};
        int textId = MultilanguageTextField::NO_PHRASE;
        bool selected = false;
    };

    RadioButton(rt::Sprite& host, std::shared_ptr<rt::MovieClip> skin, const Options& options,
                double textInset = DEFAULT_TEXT_INSET);

    void setFirst(bool first);
    void setLast(bool last);
    double x() const { return skin_->x(); }
    void setX(double x) { skin_->setX(x); }
    double y() const { return skin_->y(); }
    void setY(double y) { skin_->setY(y); }
    double width() const { return skin_->width(); }

private:
    void updateSkin();
    void fitLabel();

    const std::shared_ptr<rt::MovieClip> skin_;
    const rt::Value value_;
    const double textInset_;
    MultilanguageTextField label_;
    bool checked_;
    bool first_ = false;
    bool last_ = false;
    double fittedWidth_ = 0;
    rt::Subscriptions events_;
    rt::Subscription fitting_;
};

}  // namespace engine
