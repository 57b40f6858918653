#pragma once

#include <filesystem>
#include <vector>

// Where things go on a freedesktop system. None of the folders need exist yet.
namespace host {

std::filesystem::path dataFolder();
std::filesystem::path cacheFolder();
std::filesystem::path picturesFolder();
std::filesystem::path downloadsFolder();

/// Where packaged files may lie: beside a built program, or in the share folder of an installed one.
std::vector<std::filesystem::path> packageFolders();

/// Creates the folder, and gives a path in it that is called like `name` and is not yet taken.
/// Throws `rt::Error`.
std::filesystem::path freshPath(const std::filesystem::path& folder, const std::filesystem::path& name);

}  // namespace host
