#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Strict readings of an address, for deciding what may be fetched, opened or trusted.
namespace rt {

/// The lower-case host that a browser would contact. Nothing unless the address is plainly http or https:
/// user information, control characters and oddly spelt hosts are all refused.
std::optional<std::string> webHost(std::string_view address);

bool isWebAddress(std::string_view address);

/// A web address on this machine: "localhost", 127.x.x.x or "[::1]".
bool isLoopbackAddress(std::string_view address);

/// Https, or http that never leaves this machine.
bool isSecureAddress(std::string_view address);

/// Compares whole names, ignoring case. An entry "*.name" stands for every host below that name.
bool isHostListed(std::string_view host, const std::vector<std::string>& hosts);

/// A web address whose host is listed.
bool hasListedHost(std::string_view address, const std::vector<std::string>& hosts);

}  // namespace rt
