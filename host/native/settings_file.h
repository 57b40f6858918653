#pragma once

#include <filesystem>

namespace host {

/// Lays the file's settings over those in force. Throws `rt::Error`, which names the file.
void applySettingsFile(const std::filesystem::path& path);

}  // namespace host
