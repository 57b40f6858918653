#pragma once

#include "engine/events/value_event.h"
#include "runtime/display/movie_clip.h"

namespace engine {

class RadioIconEvent : public ValueEvent {
public:
    /// The value is the new state.
    static constexpr std::string_view ON_CHANGE = "on_change";

    using ValueEvent::ValueEvent;
};

/// A toggle over a clip whose frames are labelled "checked" and "unchecked".
class RadioIcon : public rt::EventDispatcher {
public:
    static constexpr std::string_view CHECKED = "checked";
    static constexpr std::string_view UNCHECKED = "unchecked";

    explicit RadioIcon(std::shared_ptr<rt::MovieClip> clip, bool checked = true);

    bool checked() const { return checked_; }
    /// Raises `RadioIconEvent::ON_CHANGE`, also when nothing changed.
    void setChecked(bool checked);
    void clearEvents() { events_.clear(); }

protected:
    /// Takes a state without raising anything, so that following a switch cannot set it again.
    void follow(bool checked);
    void writeChangesTo(void (*setSwitch)(bool));
    void followEngineEvent(std::string_view type);

    rt::Subscriptions events_;

private:
    const std::shared_ptr<rt::MovieClip> clip_;
    bool checked_ = false;
};

// Each of these sets its switch when clicked, and follows when something else sets it.

class RadioIconMusic final : public RadioIcon {
public:
    explicit RadioIconMusic(std::shared_ptr<rt::MovieClip> clip);
};

class RadioIconSound final : public RadioIcon {
public:
    explicit RadioIconSound(std::shared_ptr<rt::MovieClip> clip);
};

class RadioIconFullScreen final : public RadioIcon {
public:
    explicit RadioIconFullScreen(std::shared_ptr<rt::MovieClip> clip, bool checked = false);
};

}  // namespace engine
