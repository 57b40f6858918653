#pragma once

#include "runtime/data/class_registry.h"
#include "runtime/data/value.h"

namespace engine {

/// A feature of the engine: one instance, behind an accessor of `EngineGlobal`.
class IModule {
public:
    IModule() = default;
    IModule(const IModule&) = delete;
    IModule& operator=(const IModule&) = delete;
    virtual ~IModule() = default;

    /// Each module defines its own positional arguments.
    void activate(rt::List arguments = {}) { onActivate(std::move(arguments)); }

protected:
    /// The arguments come as one list whose missing entries read as undefined.
    virtual void onActivate(const rt::Value& arguments) = 0;
};

/// Lets `EngineGlobal::module`, and so module descriptions, reach the module by the name of its accessor.
template <class Module>
void registerModule(std::string_view name, Module& (*accessor)()) {
    // The module lives for ever, so the pointer need not own it.
    rt::registerClass<IModule>(name,
                               [accessor] { return std::shared_ptr<IModule>(&accessor(), [](IModule*) {}); });
}

}  // namespace engine
