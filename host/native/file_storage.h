#pragma once

#include <filesystem>

#include "runtime/platform/storage.h"

namespace host {

/// One file per name in a folder that is made on the first write, all readable by their owner only.
class FileStorage : public rt::Storage {
public:
    explicit FileStorage(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::optional<rt::Bytes> read(const std::string& name) override;
    void write(const std::string& name, rt::ByteView content) override;
    void setAside(const std::string& name) override;

    /// Directly inside the folder, whatever the name holds.
    std::filesystem::path pathOf(const std::string& name) const;

private:
    std::filesystem::path folder_;
};

}  // namespace host
