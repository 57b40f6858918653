#pragma once

#include <memory>

#include "api/gui/background.h"
#include "api/portal_engine.h"
#include "runtime/events/subscription.h"

namespace api {

/// Attaches the engine behind the loading cover and turns what it raises into the facade's events. There is
/// one, from the first start command to the end of the program.
class EngineBridge {
public:
    /// In an installed program the engine is attached, and started, before this returns.
    void connect();

private:
    void obtain();
    void attach(const std::shared_ptr<PortalEngine>& engine);
    void goOnWithoutEngine();
    void loadExternalDisplayObject(const rt::Value& request);

    std::shared_ptr<Background> cover_ = std::make_shared<Background>();
    rt::Subscriptions subscriptions_;
    rt::Subscription waitForApplication_;
    rt::Subscription askingForEngine_;
    rt::Subscription readingPhrases_;
};

}  // namespace api
