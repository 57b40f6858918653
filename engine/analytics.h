#pragma once

#include <string_view>

namespace engine {

/// Reports one event to the analytics address of the settings, if there is one, and ignores the answer.
/// A value that is not a number is left out.
void sendAnalyticsEvent(std::string_view action, std::string_view label, double value);

}  // namespace engine
