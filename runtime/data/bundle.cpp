/*
 * Splits a packed block into named views without copying the contents. Each entry is a line with
 * the name, a line with the decimal size and then that many raw bytes, directly followed by the
 * next entry.
 */
#include "runtime/data/bundle.h"

#include <charconv>

#include "runtime/data/error.h"

namespace rt {
namespace {

std::string_view takeLine(std::string_view& rest) {
    const std::size_t end = rest.find('\n');
    if (end == std::string_view::npos) throw Error("The bundle ends in the middle of an entry");
    const auto line = rest.substr(0, end);
    rest.remove_prefix(end + 1);
    return line;
}

}  // namespace

std::map<std::string, ByteView> readBundle(ByteView bundle) {
    std::map<std::string, ByteView> files;
    for (auto rest = asText(bundle); !rest.empty();) {
        const auto name = takeLine(rest);
        const auto digits = takeLine(rest);
        std::size_t size = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), size);
        // The whole line must be a number, so "12x" and an empty line fail.
        if (error != std::errc{} || end != digits.data() + digits.size() || size > rest.size()) {
            throw Error("An entry of the bundle has a wrong size");
        }
        // `emplace` keeps the first of two entries with the same name.
        files.emplace(name, asBytes(rest.substr(0, size)));
        rest.remove_prefix(size);
    }
    return files;
}

}  // namespace rt
