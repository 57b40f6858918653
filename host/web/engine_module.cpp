#include <emscripten.h>

#include "api/portal_engine.h"
#include "engine/register.h"
#include "runtime/data/class_registry.h"

/// The engine module's one entry point; `host::WebModules` calls it.
extern "C" EMSCRIPTEN_KEEPALIVE void createRoot(std::shared_ptr<rt::Object>* root) {
    engine::registerEngine();
    *root = rt::createClass<api::PortalEngine>(api::PortalEngine::CLASS_NAME);
}
