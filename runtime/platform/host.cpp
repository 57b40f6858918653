/*
 * Keeps the current host and the random state for the whole program, and offers free functions
 * over them. `host()` needs one to be set first, while `trace` drops its line without one.
 */
#include "runtime/platform/host.h"

#include <cmath>

#include "runtime/data/web_address.h"
#include "runtime/platform/host_slot.h"
#include "runtime/platform/shell.h"

namespace rt {
namespace {

Host* currentHost = nullptr;
std::uint64_t randomState = 0;

}  // namespace

void setHost(Host* host) {
    currentHost = host;
    // Clearing the host leaves the random state as it was.
    if (host) randomState = host->randomSeed();
}

Host& host() {
    return *currentHost;
}

bool hasHost() {
    return currentHost != nullptr;
}

bool installed() {
    return host().facts().installed;
}

void trace(std::string_view line) {
    if (hasHost()) host().log(line);
}

bool openLink(const std::string& url, const std::string& window) {
    if (!isWebAddress(url)) return false;
    host().shell().openUrl(url, window);
    return true;
}

double random() {
    // SplitMix64: one seed gives the same game on every platform.
    std::uint64_t bits = randomState += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    // The top 53 bits, which a double holds exactly, are scaled by 2^-53, so the result stays
    // below 1.
    return std::ldexp(static_cast<double>((bits ^ bits >> 31) >> 11), -53);
}

int randomInt(int low, int high) {
    // For 1 to 6, a draw of 0.5 gives floor(3.0) + 1 = 4. Starting from 1.0 keeps the span from
    // overflowing an int.
    return static_cast<int>(std::floor(random() * (1.0 + high - low)) + low);
}

}  // namespace rt
