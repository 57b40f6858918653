/*
 * Resolves a resource's file by trying one address after another and tells listeners the outcome
 * as an event. A load walks the prefixes by calling itself with the next attempt number, and it
 * ends either in the caller's `done` or in an error event. Deferred completions and running
 * requests are held together in `pending_`.
 */
#include "framework/core/depositary/resource.h"

#include "framework/framework.h"
#include "framework/ini_params.h"
#include "runtime/data/text.h"
#include "runtime/net/loader.h"

namespace framework {
namespace {

// The leading semicolon yields an empty first prefix, so the bare path comes first: "a/;b/"
// becomes "", "a/", "b/".
std::vector<std::string> addressPrefixes() {
    const std::string configured = VerimondFramework::ini_params()->asset_path().value_or("");
    return rt::split(configured.empty() ? "" : ";" + configured, ";");
}

}  // namespace

VerimondFrameworkResource::VerimondFrameworkResource(std::string name, rt::ByteView content, std::string path,
                                                     rt::XmlElement items)
    : stName(std::move(name)), classContent(content), stPath(std::move(path)), xmlItems(std::move(items)) {}

void VerimondFrameworkResource::complete(bool delay) {
    if (delay) {
        pending_ += VerimondFramework::delay([this] { complete(); });
    } else {
        dispatchEvent(rt::Event(rt::Event::COMPLETE));
    }
}

void VerimondFrameworkResource::error() {
    dispatchEvent(rt::Event(rt::Event::IO_ERROR));
}

bool VerimondFrameworkResource::debugMode() {
    const VerimondFrameworkIniParams* params = VerimondFramework::ini_params();
    return params && params->debug();
}

void VerimondFrameworkResource::loadFile(std::function<void(rt::Bytes)> take, std::function<void()> done,
                                         std::size_t attempt) {
    const std::vector<std::string> prefixes = addressPrefixes();
    if (attempt >= prefixes.size()) return error();
    pending_ += rt::load({prefixes[attempt] + stPath}, [this, take, done, attempt](rt::HttpReply reply) {
        // A failed reply and content that `take` rejects are treated alike, and both move on to
        // the next prefix.
        try {
            if (!reply.ok()) throw rt::Error(reply.error);
            take(std::move(reply.body));
        } catch (const rt::Error&) {
            return loadFile(take, done, attempt + 1);
        }
        // Outside the try, so an error thrown by `done` doesn't start another attempt.
        done();
    });
}

}  // namespace framework
