/*
 * Provides sound, network, storage, page, shell and module loading through the bridge. Short tasks
 * are blocking calls; fetching, unpacking and loading are requests that answer on a later turn.
 * The state kept here records which sounds the script has, which fetches are still wanted and how
 * many callbacks the page has been offered.
 */
#include "host/web/web_services.h"

#include "host/web/bridge.h"
#include "host/web/web_graphics.h"
#include "runtime/data/digest.h"
#include "runtime/data/error.h"
#include "runtime/data/settings.h"
#include "runtime/data/web_address.h"
#include "runtime/motion/schedule.h"
#include "runtime/platform/host.h"

namespace host {

namespace {

// Gives the script a pointer as a number: the identity of a sound, or the place where a module's
// root goes.
rt::Value addressOf(const void* pointer) {
    return reinterpret_cast<std::uintptr_t>(pointer);
}

}  // namespace

rt::Audio::Voice WebAudio::play(std::shared_ptr<const rt::Samples> samples, double startMilliseconds,
                                int repeats, rt::SoundTransform transform) {
    const rt::Value sound = addressOf(samples->file.data());
    // `emplace` tells whether the address is new, so the file crosses over on the first play and
    // later plays send just the number.
    if (uploaded_.emplace(samples->file.data(), samples).second) {
        js::call("addSound", {sound, samples->rate, samples->count, samples->padding}, samples->file);
    }
    // The script counts the start in seconds: 1500 milliseconds become 1.5.
    return js::call("play", {sound, startMilliseconds / 1000, repeats, transform.volume, transform.pan})
        .toInt();
}

void WebAudio::setTransform(Voice voice, rt::SoundTransform transform) {
    js::call("setVolume", {voice, transform.volume, transform.pan});
}

void WebAudio::stop(Voice voice) {
    js::call("stop", {voice});
}

rt::Http::RequestId WebHttp::send(rt::HttpRequest request, std::function<void(rt::HttpReply)> done) {
    const RequestId id = ++lastId_;
    // The number stays here while the reply is wanted. The reply and `cancel` both erase it, and
    // whichever comes first wins, so `done` does not run after a cancel.
    pending_.insert(id);
    const rt::Map details{{"url", request.url},
                          {"post", request.body.has_value()},
                          {"contentType", request.contentType},
                          {"isCode", request.allowRedirect != nullptr},
                          {"timeout", rt::settings().httpTimeout.count()}};
    js::request("fetch", {id, details}, request.body.value_or(rt::Bytes()),
                [this, id, done = std::move(done)](const js::Outcome& outcome) {
                    if (pending_.erase(id)) done({outcome.error, outcome.value.bytes()});
                });
    return id;
}

void WebHttp::cancel(RequestId request) {
    // A request that was answered or cancelled before is no longer listed, and the script is not
    // bothered with it.
    if (pending_.erase(request)) js::call("cancelFetch", {request});
}

std::optional<rt::Bytes> WebStorage::read(const std::string& name) {
    const rt::Value content = js::call("readStore", {name});
    // Any other kind of value means that nothing is stored. Empty content that arrives as bytes
    // still counts as stored.
    return content.isBytes() ? std::optional(content.bytes()) : std::nullopt;
}

void WebStorage::write(const std::string& name, rt::ByteView content) {
    js::call("writeStore", {name}, content);
}

void WebStorage::setAside(const std::string& name) {
    js::call("setStoreAside", {name});
}

rt::Map WebPage::parameters() const {
    return js::call("pageParameters").map();
}

std::optional<rt::Value> WebPage::call(const std::string& function, const rt::List& arguments) {
    try {
        // The wrapping keeps the arguments together as one list: `f` with 1 and 2 is sent as
        // "callPage", "f", [1, 2].
        return js::call("callPage", {function, rt::Value(arguments)});
    } catch (const rt::Error&) {
        // The caller sees a failed call as no answer, not as an exception.
        return std::nullopt;
    }
}

void WebPage::addCallback(const std::string& name, std::function<void(const rt::List&)> callback) {
    // Listens before the name is offered, so a page that calls at once is heard. The prefix keeps
    // the names apart from the host's events: a callback named "resize" listens to "page.resize".
    js::listen("page." + name,
               [callback = std::move(callback)](const rt::Value& arguments) { callback(arguments.list()); });
    callbackNames_.push_back(name);
    offerCallbacks();
}

void WebPage::allowDomain(const std::string& domain) {
    allowedDomains_.push_back(domain);
    offerCallbacks();
}

// Runs after each added callback and each allowed domain, so the two can come in any order. Names
// wait until the page's host is on the list. With 3 names of which 2 are offered, just the third
// goes out.
void WebPage::offerCallbacks() {
    if (offered_ == callbackNames_.size()) return;
    // Asked for once and then kept, and not before there is a callback to offer.
    if (!origin_) origin_ = js::call("pageOrigin").textOr();
    if (!rt::hasListedHost(*origin_, allowedDomains_)) return;
    for (; offered_ < callbackNames_.size(); ++offered_)
        js::call("offerCallback", {callbackNames_[offered_]});
}

void WebShell::openUrl(const std::string& url, const std::string& window) {
    js::call("openUrl", {url, window});
}

void WebShell::setClipboard(const std::string& text) {
    js::call("setClipboard", {text});
}

void WebShell::setCursor(rt::Cursor cursor) {
    // Indexed by the value of `rt::Cursor`, so the order must match, and a new cursor needs a name
    // here.
    static constexpr const char* NAMES[] = {"default", "pointer", "text"};
    js::call("setCursor", {NAMES[static_cast<int>(cursor)]});
}

void WebShell::requestFullScreen(bool on) {
    js::call("setFullScreen", {on});
}

void WebShell::setTextInput(const std::optional<rt::TextInput>& input) {
    if (input) {
        const rt::Rect& area = input->area;
        js::call("startTyping", {area.x, area.y, area.width, area.height, input->password});
    } else {
        js::call("stopTyping");
    }
}

void WebShell::saveFile(const std::string& name, rt::ByteView content) {
    js::call("saveFile", {name}, content);
}

void WebShell::addToPictureRoll(const rt::Canvas& picture) {
    saveFile("Fernquill.png", WebGraphics().encodePng(picture));
}

// The sheet takes the smaller of each side in points, A4 being 595 by 842 and Letter 612 by 792.
// The printable area is 72 less each way.
std::optional<rt::Paper> WebShell::startPrintJob() {
    // The browser asks for the paper only afterwards. This area fits both A4 and Letter.
    return rt::Paper{595, 792, 523, 720};
}

void WebShell::printPage(const rt::Canvas& picture, double width, double height) {
    js::call("print", {width, height}, WebGraphics().encodePng(picture));
}

// The script inflates and digests off the page's thread where it can, else in slices across turns. One reply
// carries the code and then its 32-byte digest, so that a large module crosses over once.
void WebModules::unpack(rt::Bytes file, std::size_t maxSize,
                        std::function<void(std::optional<rt::UnpackedModule>)> done) {
    js::request("unpackModule", {maxSize}, file, [done = std::move(done)](const js::Outcome& outcome) {
        constexpr std::size_t DIGEST_SIZE = 32;
        // A reply too short to hold a digest cannot be split, so it counts as a failure, as an
        // error does.
        if (!outcome.error.empty() || outcome.value.bytes().size() < DIGEST_SIZE) return done(std::nullopt);
        rt::Bytes code = outcome.value.bytes();
        // Read before the cut below: of 1032 bytes, the last 32 become the digest in hexadecimal
        // and 1000 remain as code.
        const std::string digest = rt::toHex(rt::ByteView(code).last(DIGEST_SIZE));
        code.resize(code.size() - DIGEST_SIZE);
        done(rt::UnpackedModule{std::move(code), digest});
    });
}

void WebModules::load(rt::Bytes code, std::function<void(std::shared_ptr<rt::Object>)> done) {
    // Handing the code over copies all of it: not in the turn that unpacked it, which copied it already.
    handingOver_ = rt::setTimeout(0, [code = std::move(code), done = std::move(done)] {
        // The script gets the address of this slot, and `createRoot` in the engine module writes
        // the root object through such a pointer. That happens on a later turn, so the slot is on
        // the heap and the callback shares ownership of it until the outcome is in.
        const auto root = std::make_shared<std::shared_ptr<rt::Object>>();
        js::request("loadModule", {addressOf(root.get())}, code, [root, done](const js::Outcome& outcome) {
            // The error itself goes no further than the trace; a slot that was not filled reaches
            // `done` as null.
            if (!outcome.error.empty()) rt::trace("A module did not load: " + outcome.error);
            done(*root);
        });
    });
}

}  // namespace host
