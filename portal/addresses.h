#pragma once

#include <string>
#include <string_view>

#include "runtime/data/settings.h"

namespace portal {

inline constexpr std::string_view GATEWAY_PATH = "/gateway";
inline constexpr std::string_view SHARE_PATH = "/share";
inline constexpr std::string_view SIGN_IN_PATH = "/sign-in";
inline constexpr std::string_view JOIN_PATH = "/join";
inline constexpr std::string_view LINKS_PREFIX = "/go/";
inline constexpr std::string_view FILES_PREFIX = "/files/";
inline constexpr std::string_view SHARED_PREFIX = "/shared/";

/// Makes remote calls, portal links and the sharing service lead to the local portal at that address.
inline void redirect(rt::Settings& settings, const std::string& address) {
    settings.gateway = address + std::string(GATEWAY_PATH);
    settings.sharingAddress = address + std::string(SHARE_PATH);
    settings.portalLinkBase = address;
    settings.defaultLink = address;
}

// The records hold names, never addresses: the port may differ on the next run.

inline std::string filePath(std::string_view name) {
    return std::string(FILES_PREFIX).append(name);
}

inline std::string sharedPath(std::string_view id) {
    return std::string(SHARED_PREFIX).append(id);
}

}  // namespace portal
