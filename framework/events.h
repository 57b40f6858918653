#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/data/value.h"
#include "runtime/events/event.h"

namespace framework {

class VerimondFrameworkActionsStructureManager;
class VerimondFrameworkButton;

struct ValueEvent : rt::Event {
    using rt::Event::Event;

    rt::Value value;
};

/// An event of the bus. Its `value` is always a list.
struct VerimondFrameworkEvent : ValueEvent {
    /// With the message's text.
    static constexpr std::string_view FRAMEWORK_ERROR_MESSAGE = "framework_error_message";
    static constexpr std::string_view FRAMEWORK_INFO_MESSAGE = "framework_info_message";
    static constexpr std::string_view FRAMEWORK_WARNING_MESSAGE = "framework_warning_message";

    static constexpr std::string_view FRAMEWORK_GATE_START_1 = "framework_gate_start";
    static constexpr std::string_view FRAMEWORK_GATE_CLOSE_2 = "framework_gate_close";
    static constexpr std::string_view FRAMEWORK_GATE_OPEN_3 = "framework_gate_open";

    /// With an action list, which the screen on show runs.
    static constexpr std::string_view FRAMEWORK_SCREEN_ACTION = "framework_screen_action";
    /// With a map of "group" and "target", the radio button just selected.
    static constexpr std::string_view FRAMEWORK_UPDATE_RADIO_GROUP = "framework_update_radio_group";

    using ValueEvent::ValueEvent;
};

/// Raised on a component, with the actions that its declaration gives for the occasion.
struct ComponentEvent : ValueEvent {
    ComponentEvent(std::string_view type, const VerimondFrameworkActionsStructureManager& actions)
        : ValueEvent(type), actions(actions) {}

    const VerimondFrameworkActionsStructureManager& actions;
};

struct VerimondFrameworkButtonEvent : ComponentEvent {
    static constexpr std::string_view CLICK = "button_click";
    static constexpr std::string_view ROLL_OVER = "button_roll_over";
    static constexpr std::string_view ROLL_OUT = "button_roll_out";
    static constexpr std::string_view ON_CHANGE = "button_on_change";
    static constexpr std::string_view ERROR = "button_error";

    using ComponentEvent::ComponentEvent;

    VerimondFrameworkButton* button = nullptr;
};

struct VerimondFrameworkMovieEvent : ComponentEvent {
    static constexpr std::string_view FRAME = "movie_frame";

    using ComponentEvent::ComponentEvent;

    std::optional<std::string> frame_name;
};

/// Raised on a variable, with its new `value`.
struct VerimondFrameworkVariableEvent : ValueEvent {
    static constexpr std::string_view ON_CHANGE = "on_change";

    using ValueEvent::ValueEvent;

    std::string name;
};

}  // namespace framework
