#pragma once

#include <cstdint>
#include <string_view>

#include "framework/events.h"

namespace framework {

/// How the log and the debug console present the messages of one type.
struct MessageKind {
    std::string_view type;
    std::string_view prefix;
    std::uint32_t color;
    bool urgent;

    std::string line(const VerimondFrameworkEvent& event) const {
        return std::string(prefix) + event.value.toString();
    }
};

inline constexpr MessageKind MESSAGE_KINDS[] = {
    {VerimondFrameworkEvent::FRAMEWORK_INFO_MESSAGE, "INFO >>>", 0x339900, false},
    {VerimondFrameworkEvent::FRAMEWORK_ERROR_MESSAGE, "ERROR >>>", 0xFF6633, true},
    {VerimondFrameworkEvent::FRAMEWORK_WARNING_MESSAGE, "WARNING >>>", 0xCC66CC, true},
};

}  // namespace framework
