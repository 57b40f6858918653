#pragma once

#include "engine/modules/i_module.h"
#include "runtime/events/subscription.h"

namespace engine {

/// A service module: it has no description, only steps to fill in.
class PrototypeModuleStatic : public IModule {
public:
    virtual void clearEvents() {}
    virtual void clearModule() {}

protected:
    /// An override reads its arguments and then calls this.
    void onActivate(const rt::Value& /*arguments*/) override {
        iniEvents();
        startAction();
    }

    virtual void iniEvents() {}
    virtual void startAction() {}
    virtual void iniModule() {}
    virtual void iniModuleSkin() {}

    rt::Subscriptions events_;
};

}  // namespace engine
