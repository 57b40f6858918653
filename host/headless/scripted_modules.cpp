/*
 * Posts unpacking and loading to the task queue, which later calls `done` with the result.
 */
#include "host/headless/scripted_modules.h"

namespace host {

void ScriptedModules::unpack(rt::Bytes file, std::size_t maxSize,
                             std::function<void(std::optional<rt::UnpackedModule>)> done) {
    tasks_.post(
        [file = std::move(file), maxSize, done = std::move(done)] { done(rt::unpackNow(file, maxSize)); });
}

void ScriptedModules::load(rt::Bytes code, std::function<void(std::shared_ptr<rt::Object>)> done) {
    // Copied, since the task below takes `code` itself.
    loaded.push_back(code);
    tasks_.post([this, code = std::move(code), done = std::move(done)] {
        // Without an `instantiate` function every load ends in a null object.
        done(instantiate ? instantiate(code) : nullptr);
    });
}

}  // namespace host
