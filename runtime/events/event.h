#pragma once

#include <string>
#include <string_view>

namespace rt {

class DisplayObject;

class Event {
public:
    /// On a display object when it, or an ancestor, has joined or left the stage.
    static constexpr std::string_view ADDED_TO_STAGE = "added_to_stage";
    static constexpr std::string_view REMOVED_FROM_STAGE = "removed_from_stage";
    /// On the stage.
    static constexpr std::string_view RESIZE = "resize";
    static constexpr std::string_view FULL_SCREEN = "full_screen";
    static constexpr std::string_view ACTIVATE = "activate";
    static constexpr std::string_view DEACTIVATE = "deactivate";
    /// For anything that loads.
    static constexpr std::string_view COMPLETE = "complete";
    static constexpr std::string_view IO_ERROR = "io_error";

    explicit Event(std::string_view type) : type(type) {}
    virtual ~Event() = default;

    std::string type;
};

/// Raised on a display object, then on each of its ancestors up to the stage.
class BubblingEvent : public Event {
public:
    using Event::Event;

    /// Where it was first raised; alive throughout the delivery.
    DisplayObject* target = nullptr;
};

}  // namespace rt
