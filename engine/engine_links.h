#pragma once

#include <string>
#include <string_view>

namespace engine {

struct EngineLinks {
    /// The portal's address for an id of `api::VerimondApiLinks`. It always has a query, so further keys join
    /// with "&"; percent-encode their values.
    static std::string getURL(std::string_view linkId);
};

}  // namespace engine
