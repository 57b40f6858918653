#include "portal/http/request_size.h"

#include <charconv>

#include "runtime/data/text.h"

namespace portal {

namespace {

constexpr std::string_view END_OF_LINE = "\r\n";
constexpr std::string_view END_OF_HEAD = "\r\n\r\n";

/// A head field's value, or nothing.
std::optional<std::string> field(std::string_view head, std::string_view name) {
    // The request line comes first, and no field is named like it.
    for (std::size_t start = head.find(END_OF_LINE); start < head.size();) {
        start += END_OF_LINE.size();
        const std::size_t end = std::min(head.find(END_OF_LINE, start), head.size());
        const std::string_view line = head.substr(start, end - start);
        const std::size_t colon = line.find(':');
        if (colon != std::string_view::npos && rt::toLower(line.substr(0, colon)) == name) {
            return rt::trim(line.substr(colon + 1));
        }
        start = end;
    }
    return std::nullopt;
}

}  // namespace

std::optional<RequestSize> measureRequest(std::string_view received, std::size_t longestHead,
                                          std::size_t longestBody) {
    const std::size_t end = received.substr(0, longestHead).find(END_OF_HEAD);
    if (end == std::string_view::npos) {
        if (received.size() < longestHead) return std::nullopt;
        return RequestSize{.head = received.size()};
    }
    const std::string_view head = received.substr(0, end);
    RequestSize size{.head = end + END_OF_HEAD.size(),
                     .expectsContinue = rt::toLower(field(head, "expect").value_or("")) == "100-continue"};

    // The worker refuses a body of another kind, or one of no length, at once.
    const auto length = field(head, "content-length");
    if (!length || field(head, "transfer-encoding")) return size;
    std::size_t body = 0;
    const auto [last, error] = std::from_chars(length->data(), length->data() + length->size(), body);
    if (error != std::errc() || last != length->data() + length->size()) return size;
    // One that waits to be told to go on can be refused before it sends anything.
    if (body > longestBody && size.expectsContinue) return size;
    size.body = body;
    size.bodyRefused = body > longestBody;
    return size;
}

}  // namespace portal
