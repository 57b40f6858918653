#include <emscripten.h>

#include "api/portal_engine.h"
#include "engine/register.h"
#include "runtime/data/class_registry.h"

// The engine module's entry points; `host::WebModules` calls them on turns of their own, for each is long on
// a slow phone, where the browser compiles every function it runs for the first time.

extern "C" EMSCRIPTEN_KEEPALIVE void registerClasses() {
    engine::registerEngine();
}

extern "C" EMSCRIPTEN_KEEPALIVE void createRoot(std::shared_ptr<rt::Object>* root) {
    *root = rt::createClass<api::PortalEngine>(api::PortalEngine::CLASS_NAME);
}
