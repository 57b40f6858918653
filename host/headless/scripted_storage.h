#pragma once

#include <map>
#include <memory>

#include "runtime/platform/storage.h"

namespace host {

/// In memory, until it is given a folder.
class ScriptedStorage final : public rt::Storage {
public:
    /// Real files from now on. What is in memory moves there.
    void useFolder(const std::string& folder);

    std::optional<rt::Bytes> read(const std::string& name) override;
    void write(const std::string& name, rt::ByteView content) override;
    void setAside(const std::string& name) override;
    void exclusively(const std::function<void()>& work) override;

    bool refuseReads = false;
    bool refuseWrites = false;
    int writeCount = 0;
    /// The memory. A blob that is set aside gets ".damaged" after its name.
    std::map<std::string, rt::Bytes> blobs;

private:
    std::unique_ptr<rt::Storage> folder_;
};

}  // namespace host
