#pragma once

#include <filesystem>
#include <memory>

#include "runtime/platform/storage.h"

namespace host {

/// One file per name in a folder that is made on the first write, all readable by their owner only.
class FileStorage : public rt::Storage {
public:
    explicit FileStorage(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::optional<rt::Bytes> read(const std::string& name) override;
    void write(const std::string& name, rt::ByteView content) override;
    void setAside(const std::string& name) override;
    void exclusively(const std::function<void()>& work) override;

    /// Directly inside the folder, whatever the name holds.
    std::filesystem::path pathOf(const std::string& name) const;

private:
    class Lock;

    /// Makes the folder. One who holds the lock already gets the same again.
    std::shared_ptr<Lock> lockFolder();

    std::filesystem::path folder_;
    std::weak_ptr<Lock> lock_;
};

}  // namespace host
