/*
 * Appends keys to an address's query and keeps its fragment last: page#top with a=1 becomes
 * page?a=1#top.
 */
#include "engine/query.h"

#include <algorithm>

#include "runtime/data/text.h"

namespace engine {

std::string withQuery(std::string_view address, const rt::Map& keys) {
    // Without a '#', find returns npos, and min then takes the whole length.
    const std::size_t fragment = std::min(address.find('#'), address.size());
    std::string result(address.substr(0, fragment));
    for (const auto& [key, value] : keys) {
        result += rt::contains(result, "?") ? '&' : '?';
        result += rt::percentEncode(key) + '=' + rt::percentEncode(value.toString());
    }
    return result.append(address.substr(fragment));
}

}  // namespace engine
