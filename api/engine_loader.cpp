/*
 * Obtains the engine and reports it through a callback, with null for any failure handled here. An
 * installed program creates it from the class registry; a browser goes through fetching,
 * unpacking, a digest check and loading, and each step starts only when the one before has
 * succeeded.
 */
#include "api/engine_loader.h"

#include "api/global.h"
#include "runtime/data/class_registry.h"
#include "runtime/data/compression.h"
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
        // The class is found by name, and a failure raised as rt::Error becomes null, so the
        // caller has one case to handle.
        return rt::createClass<PortalEngine>(PortalEngine::CLASS_NAME);
    } catch (const rt::Error&) {
        return nullptr;
    }
}

}  // namespace

rt::Subscription obtainEngine(std::function<void(std::shared_ptr<PortalEngine>)> done) {
    if (rt::installed()) {
        // The callback runs before this function returns, and the subscription returned is empty
        // because nothing is pending.
        done(createEngine());
        return {};
    }
    const std::string url = rt::settings().assetServer + ENGINE_PATH +
                            VerimondApiGlobal::cacheSuffix(VerimondApiGlobal::st_api_version);
    return rt::load({.url = url, .contentType = "application/octet-stream"}, [done](rt::HttpReply reply) {
        // A failed fetch falls back on the embedded copy, which passes through the same digest
        // check as a fetched file.
        std::optional<rt::Bytes> file =
            reply.ok() ? std::move(reply.body) : VerimondApiDepositary::engineByteArray();
        if (!file) return done(nullptr);
        rt::ModuleLoader& modules = rt::host().modules();
        // The size limit bounds what the packed file may grow to.
        modules.unpack(std::move(*file), rt::MAX_INFLATED_SIZE,
                       [&modules, done](std::optional<rt::UnpackedModule> unpacked) {
                           // Nothing of the engine runs unless it is the very module that this program was
                           // built with.
                           if (!unpacked || unpacked->digest != rt::host().facts().engineDigest)
                               return done(nullptr);
                           modules.load(std::move(unpacked->code), [done](std::shared_ptr<rt::Object> root) {
                               // The cast gives null when the module's root isn't a PortalEngine,
                               // which counts as no engine.
                               done(std::dynamic_pointer_cast<PortalEngine>(root));
                           });
                       });
    });
}

}  // namespace api
