#pragma once

#include <chrono>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

/// What differs from one deployment to the next. assets/settings.xml explains each and holds its default.
struct Settings {
    using Hosts = std::vector<std::string>;
    using Table = std::map<std::string, std::string, std::less<>>;

    std::string assetServer;  ///< without a closing "/"
    std::string gateway;      ///< empty: there is no portal server
    std::string defaultLink;
    std::string portalLinkBase;  ///< when not empty, portal links lead here instead of to the site's own host
    Table homePages;             ///< by site key
    Hosts trustedDomains;
    std::string makerSiteName;
    std::chrono::milliseconds httpTimeout{};

    std::string analyticsAddress;  ///< empty: nothing is tracked
    std::string analyticsAccount;
    std::string sharingAddress;
    std::string sharingCredit;

    std::string sessionHashSuffix;
    Table signingSuffixes;  ///< by remote method name, without the service

    std::string kongregateAddress;
    Hosts kongregateHosts;
    std::string mindJoltAddress;
    Hosts mindJoltHosts;
    std::string newgroundsPath;  ///< on the asset server

    Hosts mochiadsHosts;
    std::string intergiAddress;
    Hosts intergiHosts;

    /// `portalLinkBase` when set, else the site's home page, else `defaultLink`.
    const std::string& homePage(std::string_view siteKey) const;
    /// By the name on the wire ("sendUrlToFriend", "sendAvatar"). Throws `Error` on an unknown method.
    const std::string& signingSuffix(std::string_view method) const;

    /// Takes over the settings that a document names. On a mistake it throws `Error` and changes nothing.
    void apply(std::string_view xml);
};

/// The settings in force: the embedded defaults until someone changes them.
Settings& settings();

}  // namespace rt
