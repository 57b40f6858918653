#pragma once

#include <filesystem>
#include <optional>

#include "runtime/data/bytes.h"

namespace host {

/// Nothing when it is no file or cannot be read.
std::optional<rt::Bytes> readFile(const std::filesystem::path& path);
/// For files that are the user's to look at; saved state goes through `FileStorage`. Throws `rt::Error`.
void writeFile(const std::filesystem::path& path, rt::ByteView content);

}  // namespace host
