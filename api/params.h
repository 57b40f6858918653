/*
 * Holds the text names of the score filters, both as single constants and as one array.
 */
#pragma once

#include <array>
#include <string_view>

namespace api {

struct VerimondApiParams {
    static constexpr std::string_view SCORE_FILTER_TOP = "filter_top";
    static constexpr std::string_view SCORE_FILTER_RECENT = "filter_recent";
    static constexpr std::string_view SCORE_FILTER_WEEKLY = "filter_weekly";
    static constexpr std::string_view SCORE_FILTER_MONTHLY = "filter_monthly";
    static constexpr std::string_view SCORE_FILTER_MY_FRIENDS = "filter_my_friends";
    // A new filter must be added here too, or code that loops over the array misses it.
    static constexpr std::array SCORE_FILTERS{SCORE_FILTER_TOP, SCORE_FILTER_RECENT, SCORE_FILTER_WEEKLY,
                                              SCORE_FILTER_MONTHLY, SCORE_FILTER_MY_FRIENDS};
};

}  // namespace api
