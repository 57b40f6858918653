#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/headless/task_queue.h"
#include "runtime/platform/module_loader.h"

namespace host {

class ScriptedModules final : public rt::ModuleLoader {
public:
    explicit ScriptedModules(TaskQueue& tasks) : tasks_(tasks) {}

    void unpack(rt::Bytes file, std::size_t maxSize,
                std::function<void(std::optional<rt::UnpackedModule>)> done) override;
    void load(rt::Bytes code, std::function<void(std::shared_ptr<rt::Object>)> done) override;
    std::shared_ptr<rt::Object> package(std::string_view name) override {
        return packages[std::string(name)];
    }

    /// Gives the root object of that code. Without it no module loads.
    std::function<std::shared_ptr<rt::Object>(const rt::Bytes& code)> instantiate;
    /// Everything that the program has asked to run.
    std::vector<rt::Bytes> loaded;
    std::map<std::string, std::shared_ptr<rt::Object>> packages;

private:
    TaskQueue& tasks_;
};

}  // namespace host
