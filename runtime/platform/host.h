#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/data/bytes.h"

namespace rt {

class Audio;
class Graphics;
class Http;
class ModuleLoader;
class Page;
class Shell;
class Storage;

struct Facts {
    /// An installed program, as opposed to one in a web page.
    bool installed = true;
    /// A platform tag and the runtime's version, such as "LNX 1.0"; "IOS" and "AND" are the phones' tags.
    std::string version;
    /// The system's two-letter language, such as "en".
    std::string language = "en";
    /// Describes the runtime. Saved state is keyed by it, so it never varies on one device.
    std::string serverString;
    /// The application's own address; "app:/fernquill" when installed.
    std::string url;
    /// In a browser, the SHA-256 (lower-case hexadecimal) that the inflated engine module must have.
    std::string engineDigest;
};

struct LoadProgress {
    std::size_t loaded = 1;
    std::size_t total = 1;

    bool complete() const { return loaded == total; }
};

/// Everything that is not portable. All of it is called, and calls back, on the program's one thread.
class Host {
public:
    virtual ~Host() = default;

    virtual const Facts& facts() const = 0;
    virtual Graphics& graphics() = 0;
    virtual Audio& audio() = 0;
    virtual Http& http() = 0;
    virtual Storage& storage() = 0;
    virtual Page& page() = 0;
    virtual Shell& shell() = 0;
    virtual ModuleLoader& modules() = 0;

    /// Milliseconds since the program started; never runs backwards.
    virtual double now() const = 0;
    /// Milliseconds of work, by which a slice of the work that can wait is measured: the time itself, but on
    /// a host whose clock is scripted.
    virtual double workTime() { return now(); }
    /// Milliseconds since 1970, UTC.
    virtual double epochTime() const = 0;
    virtual std::uint64_t randomSeed() = 0;
    /// One line of the trace log.
    virtual void log(std::string_view line) = 0;
    /// How much of the application's own file has arrived.
    virtual LoadProgress applicationProgress() const { return {}; }
    /// A file beside an installed program, such as "xml/default.xml"; nothing when it cannot be read.
    virtual std::optional<Bytes> readPackagedFile(const std::string& path) = 0;
};

/// The host of the running `Runtime`.
Host& host();
/// False before and after it: destructors of statics run when the host has gone.
bool hasHost();

bool installed();
void trace(std::string_view line);
/// Opens an http or https address in that browser window. False for any other kind, which is not opened.
bool openLink(const std::string& url, const std::string& window = "_blank");

/// From 0 up to but not including 1. Not for secrets.
double random();
/// From `low` to `high`, both included.
int randomInt(int low, int high);

}  // namespace rt
