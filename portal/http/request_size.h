#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace portal {

/// What the start of a request says about the rest of it.
struct RequestSize {
    std::size_t head = 0;
    std::size_t body = 0;
    /// The worker refuses the body unread. The client is heard out all the same, or it might not see why.
    bool bodyRefused = false;
    /// The client waits for a word before it sends its body.
    bool expectsContinue = false;
};

/// Nothing until the head has come. A head longer than `longestHead` is taken as it is.
std::optional<RequestSize> measureRequest(std::string_view received, std::size_t longestHead,
                                          std::size_t longestBody);

}  // namespace portal
