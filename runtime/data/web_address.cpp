/*
 * Reads the host out of an http or https address and answers questions about it. `webHost` does
 * the parsing and refuses whatever it can't read plainly, and the predicates on addresses build on
 * its result. A refused address becomes an empty host for them, which matches neither the loopback
 * names nor a list.
 */
#include "runtime/data/web_address.h"

#include <algorithm>

#include "runtime/data/number_text.h"
#include "runtime/data/text.h"

namespace rt {

namespace {

constexpr std::string_view DIGITS = "0123456789";

// Empty text fails, which also refuses the empty labels of "a..b" and an empty port as in "host:".
bool consistsOf(std::string_view text, std::string_view characters) {
    return !text.empty() && text.find_first_not_of(characters) == std::string_view::npos;
}

bool isLabel(const std::string& label) {
    return consistsOf(label, "abcdefghijklmnopqrstuvwxyz0123456789-_");
}

bool isOctet(const std::string& label) {
    // Leading zeros are refused, since some readers take "010" as octal 8.
    return consistsOf(label, DIGITS) && (label == "0" || label[0] != '0') && textToNumber(label) <= 255;
}

bool isIpv4(std::string_view host) {
    const std::vector<std::string> labels = split(host, ".");
    return labels.size() == 4 && std::all_of(labels.begin(), labels.end(), isOctet);
}

bool isPlainHost(std::string_view host) {
    if (host.starts_with('[') && host.ends_with(']')) {
        return consistsOf(host.substr(1, host.size() - 2), "0123456789abcdef:");
    }
    const std::vector<std::string> labels = split(host, ".");
    if (!std::all_of(labels.begin(), labels.end(), isLabel)) return false;
    // Resolvers read "0x7f.1" or "2130706433" as numeric addresses; only the usual spelling passes.
    const bool endsInNumber = consistsOf(labels.back(), DIGITS) || labels.back().starts_with("0x");
    return !endsInNumber || isIpv4(host);
}

}  // namespace

std::optional<std::string> webHost(std::string_view address) {
    const auto isControl = [](unsigned char c) { return c < ' ' || c == 0x7F; };
    // Browsers drop tabs and line ends from an address, so the host they contact could differ from
    // the one read here.
    if (std::any_of(address.begin(), address.end(), isControl)) return std::nullopt;

    const std::string lower = toLower(address);
    if (!lower.starts_with("http://") && !lower.starts_with("https://")) return std::nullopt;
    const std::size_t start = lower.find("//") + 2;
    // Without a delimiter the count is huge and `substr` stops at the end. An "@" or backslash
    // stays in the host and is refused by the checks below.
    std::string host = lower.substr(start, lower.find_first_of("/?#", start) - start);

    const std::size_t colon = host.rfind(':');
    // The colons of a bare "[::1]" belong to the host; in "[::1]:80" the last colon starts the
    // port.
    if (colon != std::string::npos && !host.ends_with(']')) {
        const std::string port = host.substr(colon + 1);
        if (!consistsOf(port, DIGITS) || textToNumber(port) > 65535) return std::nullopt;
        host.resize(colon);
    }
    if (!isPlainHost(host)) return std::nullopt;
    return host;
}

bool isWebAddress(std::string_view address) {
    return webHost(address).has_value();
}

bool isLoopbackAddress(std::string_view address) {
    const std::string host = webHost(address).value_or("");
    // The prefix alone would also accept a name such as "127.example.com".
    return host == "localhost" || host == "[::1]" || (isIpv4(host) && host.starts_with("127."));
}

bool isSecureAddress(std::string_view address) {
    return isLoopbackAddress(address) || (isWebAddress(address) && toLower(address).starts_with("https:"));
}

bool isHostListed(std::string_view host, const std::vector<std::string>& hosts) {
    const std::string name = toLower(host);
    return !name.empty() && std::any_of(hosts.begin(), hosts.end(), [&](const std::string& entry) {
        // Dropping just the star keeps the dot: "*.example.com" matches "a.example.com", but
        // neither "example.com" nor "badexample.com".
        return entry.starts_with("*.") ? name.ends_with(toLower(entry.substr(1))) : name == toLower(entry);
    });
}

bool hasListedHost(std::string_view address, const std::vector<std::string>& hosts) {
    return isHostListed(webHost(address).value_or(""), hosts);
}

}  // namespace rt
