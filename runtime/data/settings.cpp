/*
 * Reads settings from XML and answers lookups in them. Tables pair element names with members of
 * Settings, one table for each way of reading a value, and readEntry sends an element to the table
 * or special case that knows its name. A document is applied to a copy, which replaces the
 * original only when every entry has been accepted. The embedded defaults go through the same path
 * on first use, so later documents only need to name what they change.
 */
#include "runtime/data/settings.h"

#include "embedded/default_settings.h"
#include "runtime/data/error.h"
#include "runtime/data/number_text.h"
#include "runtime/data/text.h"
#include "runtime/data/web_address.h"
#include "runtime/data/xml.h"

namespace rt {

namespace {

// An element name and the member it fills. A new setting of an existing kind needs only a line in
// the right table, besides its member.
template <class T>
using Field = std::pair<std::string_view, T Settings::*>;

constexpr Field<std::string> TEXTS[] = {
    {"maker_site_name", &Settings::makerSiteName},
    {"analytics_account", &Settings::analyticsAccount},
    {"sharing_credit", &Settings::sharingCredit},
    {"newgrounds_path", &Settings::newgroundsPath},
};
constexpr Field<std::string> ADDRESSES[] = {
    {"gateway", &Settings::gateway},
    {"default_link", &Settings::defaultLink},
    {"analytics_address", &Settings::analyticsAddress},
    {"sharing_address", &Settings::sharingAddress},
    {"kongregate_address", &Settings::kongregateAddress},
    {"mindjolt_address", &Settings::mindJoltAddress},
    {"intergi_address", &Settings::intergiAddress},
};
constexpr Field<std::string> BASE_ADDRESSES[] = {
    {"asset_server", &Settings::assetServer},
    {"portal_link_base", &Settings::portalLinkBase},
};
constexpr Field<Settings::Hosts> HOST_LISTS[] = {
    {"trusted_domains", &Settings::trustedDomains}, {"kongregate_hosts", &Settings::kongregateHosts},
    {"mindjolt_hosts", &Settings::mindJoltHosts},   {"mochiads_hosts", &Settings::mochiadsHosts},
    {"intergi_hosts", &Settings::intergiHosts},
};

// The message in readTimeout spells this limit out, so the two must change together.
constexpr double MAX_TIMEOUT_SECONDS = 3600;

// Gives a null member pointer when the table lacks the name, which lets readEntry try one table
// after the other.
template <class T, std::size_t N>
T Settings::*fieldFor(const Field<T> (&fields)[N], const XmlElement& entry) {
    for (const auto& [name, field] : fields) {
        if (name == entry.name()) return field;
    }
    return nullptr;
}

[[noreturn]] void refuse(const XmlElement& entry, const std::string& reason) {
    throw Error("the setting \"" + entry.name() + "\" " + reason);
}

std::string readAddress(const XmlElement& entry) {
    std::string address = entry.text();
    // Empty text is accepted, since several settings use it to mean that a feature is off.
    if (!address.empty() && !isWebAddress(address)) refuse(entry, "must be an http or https address");
    return address;
}

std::string readBaseAddress(const XmlElement& entry) {
    const std::string address = readAddress(entry);
    // For an empty address the search gives npos, and npos + 1 is 0, so the result is empty as
    // well.
    return address.substr(0, address.find_last_not_of('/') + 1);
}

Settings::Hosts readHosts(const XmlElement& entry) {
    Settings::Hosts hosts = split(replaceAll(replaceAll(entry.text(), "\n", " "), "\t", " "), " ");
    // Runs of spaces, and space at either end, leave empty pieces behind.
    std::erase(hosts, "");
    for (const std::string& host : hosts) {
        const std::string name = toLower(host.substr(host.starts_with("*.") ? 2 : 0));
        // The name passes only if webHost finds exactly the same name in an address built around
        // it. The comparison is in lower case, but the list keeps the spelling of the document.
        if (webHost("http://" + name) != name) refuse(entry, "holds \"" + host + "\", which is no host name");
    }
    return hosts;
}

std::chrono::milliseconds readTimeout(const XmlElement& entry) {
    const double seconds = textToNumber(entry.text());
    // Written as a negated range so that not-a-number is refused too, as every comparison with it
    // is false. Blank text reads as 0 and fails as well.
    if (!(seconds >= 0.001 && seconds <= MAX_TIMEOUT_SECONDS))
        refuse(entry, "must be from 0.001 to 3600 seconds");
    // The limits keep the result between 1 and 3600000, so it is never zero and fits an int; 2.5
    // seconds give 2500.
    return std::chrono::milliseconds(toInt32(roundHalfUp(seconds * 1000)));
}

// An empty key is refused, so neither table gets an entry without a name.
const std::string& readKey(const XmlElement& entry, const std::string& attribute) {
    if (entry.attribute(attribute).empty()) refuse(entry, "needs the attribute \"" + attribute + '"');
    return entry.attribute(attribute);
}

/// The embedded default, read first, fixes the length.
void readSuffix(const XmlElement& entry, std::string& suffix) {
    if (!suffix.empty() && entry.text().size() != suffix.size()) {
        refuse(entry, "must be " + std::to_string(suffix.size()) + " characters long");
    }
    suffix = entry.text();
}

void readEntry(const XmlElement& entry, Settings& into) {
    if (const auto text = fieldFor(TEXTS, entry)) {
        into.*text = entry.text();
    } else if (const auto address = fieldFor(ADDRESSES, entry)) {
        into.*address = readAddress(entry);
    } else if (const auto base = fieldFor(BASE_ADDRESSES, entry)) {
        into.*base = readBaseAddress(entry);
    } else if (const auto hosts = fieldFor(HOST_LISTS, entry)) {
        into.*hosts = readHosts(entry);
    } else if (entry.name() == "home_page") {
        into.homePages[readKey(entry, "site")] = readAddress(entry);
    } else if (entry.name() == "http_timeout") {
        into.httpTimeout = readTimeout(entry);
    } else if (entry.name() == "session_hash_suffix") {
        readSuffix(entry, into.sessionHashSuffix);
    } else if (entry.name() == "signing_suffix") {
        // An unknown method gets a new, empty entry here, which accepts any length. The count in
        // Settings::apply catches it afterwards.
        readSuffix(entry, into.signingSuffixes[readKey(entry, "method")]);
    } else {
        refuse(entry, "is unknown");
    }
}

}  // namespace

// The result refers to a member of these settings, so a later apply() may change it or leave it
// dangling.
const std::string& Settings::homePage(std::string_view siteKey) const {
    if (!portalLinkBase.empty()) return portalLinkBase;
    const auto found = homePages.find(siteKey);
    return found == homePages.end() ? defaultLink : found->second;
}

const std::string& Settings::signingSuffix(std::string_view method) const {
    // Two methods share one suffix: "getChallenge" is looked up as "getSet".
    const auto found = signingSuffixes.find(method == "getChallenge" ? "getSet" : method);
    if (found == signingSuffixes.end()) throw Error("no signing suffix is set for " + std::string(method));
    return found->second;
}

void Settings::apply(std::string_view xml) {
    const XmlElement root = parseXml(xml);
    if (root.name() != "settings") throw Error("the root element must be \"settings\"");
    // Entries not named keep their values, and of two entries for the same setting the later one
    // wins.
    Settings changed = *this;
    for (const XmlElement& entry : root.children()) readEntry(entry, changed);
    // Suffixes can be replaced but not added once there are some: with five known methods, a sixth
    // name makes the counts differ. The check is skipped while the table is empty, which lets the
    // defaults fill it.
    if (!signingSuffixes.empty() && changed.signingSuffixes.size() != signingSuffixes.size()) {
        throw Error("a signing suffix names an unknown method");
    }
    *this = std::move(changed);
}

Settings& settings() {
    // Built once, on the first call. If the defaults are refused, the error reaches the caller and
    // the next call tries again.
    static Settings current = [] {
        Settings defaults;
        defaults.apply(asText(embedded::default_settings()));
        return defaults;
    }();
    return current;
}

}  // namespace rt
