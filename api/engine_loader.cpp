#include "api/engine_loader.h"

#include "api/global.h"
#include "runtime/data/class_registry.h"
#include "runtime/data/compression.h"
#include "runtime/data/digest.h"
#include "runtime/data/error.h"
#include "runtime/data/settings.h"
#include "runtime/net/loader.h"
#include "runtime/platform/host.h"
#include "runtime/platform/module_loader.h"

namespace api {
namespace {

constexpr const char* ENGINE_PATH = "/api/engine/engine.dat";

std::shared_ptr<PortalEngine> createEngine() {
    try {
        return rt::createClass<PortalEngine>(PortalEngine::CLASS_NAME);
    } catch (const rt::Error&) {
        return nullptr;
    }
}

/// Nothing unless the file inflates to the very module that this program was built with.
std::optional<rt::Bytes> verifiedCode(rt::ByteView file) {
    try {
        rt::Bytes code = rt::decompress(file);
        if (rt::sha256Hex(code) != rt::host().facts().engineDigest) return std::nullopt;
        return code;
    } catch (const rt::Error&) {
        return std::nullopt;
    }
}

}  // namespace

rt::Subscription obtainEngine(std::function<void(std::shared_ptr<PortalEngine>)> done) {
    if (rt::installed()) {
        done(createEngine());
        return {};
    }
    const std::string url = rt::settings().assetServer + ENGINE_PATH +
                            VerimondApiGlobal::cacheSuffix(VerimondApiGlobal::st_api_version);
    return rt::load({.url = url, .contentType = "application/octet-stream"}, [done](rt::HttpReply reply) {
        const std::optional<rt::Bytes> file =
            reply.ok() ? std::move(reply.body) : VerimondApiDepositary::engineByteArray();
        std::optional<rt::Bytes> code = file ? verifiedCode(*file) : std::nullopt;
        if (!code) return done(nullptr);
        rt::host().modules().load(std::move(*code), [done](std::shared_ptr<rt::Object> root) {
            done(std::dynamic_pointer_cast<PortalEngine>(root));
        });
    });
}

}  // namespace api
