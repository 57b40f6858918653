#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "api/portal_engine.h"
#include "runtime/events/subscription.h"

namespace api {

/// The slot for an embedded copy of the packed engine file, which serves when the fetch fails.
struct VerimondApiDepositary {
    /// This build carries no copy.
    static std::optional<rt::Bytes> engineByteArray() { return std::nullopt; }
};

/// An installed program creates the engine at once; a browser fetches, unpacks, verifies and loads its
/// module. `done` gets null when there is no engine to be had.
rt::Subscription obtainEngine(std::function<void(std::shared_ptr<PortalEngine>)> done);

}  // namespace api
