#pragma once

#include <functional>
#include <optional>
#include <string>

#include "runtime/data/bytes.h"

namespace rt {

/// Named blobs that outlive the run. Each call throws `Error` when the device refuses.
class Storage {
public:
    virtual ~Storage() = default;

    /// Nothing when the name was never written.
    virtual std::optional<Bytes> read(const std::string& name) = 0;
    /// All or nothing: after a failure the old content is still there.
    virtual void write(const std::string& name, ByteView content) = 0;
    /// Moves a damaged blob out of the way without destroying it.
    virtual void setAside(const std::string& name) = 0;
    /// Runs `work` while no other copy of the program can write, where the device has a way to see to that.
    virtual void exclusively(const std::function<void()>& work) { work(); }
};

}  // namespace rt
