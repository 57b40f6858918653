#pragma once

#include <stdexcept>

namespace rt {

/// What every reader throws on malformed input, and the runtime on a request it cannot serve.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace rt
