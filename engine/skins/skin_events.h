#pragma once

#include "engine/events/value_event.h"

namespace engine {

/// Raised on a `SkinItem` once its skin is there.
struct SkinItemEvent : ValueEvent {
    static constexpr std::string_view COMPLETE = "skin_item_complete";

    using ValueEvent::ValueEvent;
};

/// Reserved: the manager answers through its callbacks alone.
struct SkinManagerEvent : ValueEvent {
    static constexpr std::string_view COMPLETE = "skin_manager_complete";
    static constexpr std::string_view XML_COMPLETE = "xml_complete";
    static constexpr std::string_view XML_IO_ERROR = "xml_io_error";

    using ValueEvent::ValueEvent;
};

}  // namespace engine
