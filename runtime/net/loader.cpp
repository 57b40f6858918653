/*
 * Fetches bytes, text or pictures by address and hands the outcome to a callback. `load` picks the
 * route: a relative address is read from the package when the program is installed, and is
 * otherwise resolved against the application's own address; web addresses go to the host's HTTP;
 * the rest get an error reply. The text and picture loaders build on it and report a failure as an
 * empty result.
 */
#include "runtime/net/loader.h"

#include <utility>

#include "runtime/data/text.h"
#include "runtime/data/web_address.h"
#include "runtime/display/bitmap.h"
#include "runtime/motion/schedule.h"
#include "runtime/platform/host.h"

namespace rt {

namespace {

std::string withoutQuery(const std::string& url) {
    return url.substr(0, url.find_first_of("?#"));
}

bool isRelative(const std::string& url) {
    // A colon before the first slash, `?` or `#` marks a scheme, so `a/b:c` is still relative.
    return !withoutQuery(url).empty() && !contains(url.substr(0, url.find_first_of("/?#")), ":");
}

std::string besideApplication(const std::string& url) {
    const std::string base = withoutQuery(host().facts().url);
    if (!isWebAddress(base)) return url;
    const std::size_t slashes = base.find("//");
    if (url.starts_with("//")) return base.substr(0, slashes) + url;
    const std::size_t pathStart = base.find('/', slashes + 2);
    if (url.starts_with('/')) return base.substr(0, pathStart) + url;
    // For an application at the path /app/page, `pic` becomes /app/pic. A base without a path is
    // kept whole, since its last slash belongs to the `//`.
    return base.substr(0, pathStart == std::string::npos ? pathStart : base.rfind('/')) + '/' + url;
}

HttpReply readPackaged(const std::string& path) {
    // Picture addresses come from the server, and must not reach the player's own files.
    const bool escapes = path.starts_with('/') || contains(path, "..");
    std::optional<Bytes> content = escapes ? std::nullopt : host().readPackagedFile(path);
    if (!content) return {"the file cannot be read", {}};
    return {"", std::move(*content)};
}

/// Marks the work as over, and tells whether anyone still waits for it.
bool finish(Link& link) {
    const bool wasLive = std::exchange(link.live, false);
    // Lets go of what the handler captured, and leaves finished work with nothing to cancel.
    link.onEnd = nullptr;
    return wasLive;
}

Subscription fetch(HttpRequest request, std::function<void(HttpReply)> done) {
    const auto link = std::make_shared<Link>();
    const Http::RequestId id = host().http().send(std::move(request), [link, done](HttpReply reply) {
        if (finish(*link)) done(std::move(reply));
    });
    link->onEnd = [id] {
        // The subscription may outlive the host.
        if (hasHost()) host().http().cancel(id);
    };
    return Subscription(link);
}

}  // namespace

Subscription load(HttpRequest request, std::function<void(HttpReply)> done) {
    if (isRelative(request.url)) {
        if (!installed()) {
            request.url = besideApplication(request.url);
        } else if (!request.body) {
            // The timer keeps `done` from running inside this call. The query is dropped, so
            // `a.png?v=2` reads `a.png`. A relative request with a body does not come here but
            // goes on to the address check below.
            return setTimeout(0, [path = withoutQuery(request.url), done] { done(readPackaged(path)); });
        }
    }
    if (isWebAddress(request.url)) return fetch(std::move(request), std::move(done));
    return setTimeout(0, [done] { done({"not an http or https address", {}}); });
}

Subscription loadText(const std::string& url, std::function<void(std::optional<std::string>)> done) {
    return load({url}, [done = std::move(done)](const HttpReply& reply) {
        // An empty text still counts as loaded; only a failed reply gives nothing.
        done(reply.ok() ? std::optional(std::string(asText(reply.body))) : std::nullopt);
    });
}

Subscription loadImage(const std::string& url, std::function<void(std::shared_ptr<const BitmapData>)> done) {
    const auto link = std::make_shared<Link>();
    // One link spans both download and decoding. A failed download and a null canvas alike deliver
    // null, and a picture that is decoded when nobody waits any longer is dropped.
    const auto deliver = [link, done = std::move(done)](std::shared_ptr<Canvas> canvas) {
        if (finish(*link)) done(canvas ? std::make_shared<BitmapData>(std::move(canvas)) : nullptr);
    };
    const auto download = std::make_shared<Subscription>(load({url}, [deliver](HttpReply reply) {
        if (!reply.ok()) return deliver(nullptr);
        host().graphics().decodeImage(std::move(reply.body), deliver);
    }));
    link->onEnd = [download] { download->end(); };
    return Subscription(link);
}

}  // namespace rt
