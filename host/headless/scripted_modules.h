#pragma once

#include <vector>

#include "host/headless/task_queue.h"
#include "runtime/platform/module_loader.h"

namespace host {

class ScriptedModules final : public rt::ModuleLoader {
public:
    explicit ScriptedModules(TaskQueue& tasks) : tasks_(tasks) {}

    void load(rt::Bytes code, std::function<void(std::shared_ptr<rt::Object>)> done) override;

    /// Gives the root object of that code. Without it no module loads.
    std::function<std::shared_ptr<rt::Object>(const rt::Bytes& code)> instantiate;
    /// Everything that the program has asked to run.
    std::vector<rt::Bytes> loaded;

private:
    TaskQueue& tasks_;
};

}  // namespace host
