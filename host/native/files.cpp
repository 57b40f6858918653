/*
 * Reads or writes a whole file at once, in binary mode so that line ends stay as they are.
 */
#include "host/native/files.h"

#include <fstream>

#include "runtime/data/error.h"

namespace host {

std::optional<rt::Bytes> readFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    rt::Bytes content(size);
    std::ifstream file(path, std::ios::binary);
    // Also fails if the file has shrunk since it was measured.
    if (!file.read(reinterpret_cast<char*>(content.data()), std::ssize(content))) return std::nullopt;
    return content;
}

void writeFile(const std::filesystem::path& path, rt::ByteView content) {
    std::ofstream file(path, std::ios::binary);
    file << rt::asText(content);
    // Flushes, so that a full disk shows in the test below.
    file.close();
    if (!file) throw rt::Error("cannot write " + path.string());
}

}  // namespace host
