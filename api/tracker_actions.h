/*
 * Names the actions under which events are tracked; the engine reports its own messages under
 * "api".
 */
#pragma once

#include <string_view>

namespace api {

struct VerimondApiTrackerActions {
    static constexpr std::string_view TRACKER_PLAY = "play";
    static constexpr std::string_view TRACKER_CLICK = "click";
    static constexpr std::string_view TRACKER_VIEW = "view";
    static constexpr std::string_view TRACKER_API = "api";
};

}  // namespace api
