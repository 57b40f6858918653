#pragma once

#include "engine/modules/prototype_module.h"

namespace engine {

/// Runs the start-up screen: reports the application's own loading, waits for every start-up source, and
/// closes on Play. Its arguments say whether a play button is wanted and whether this is a debug start.
class ModulePreloader final : public PrototypeModule {
public:
    static constexpr std::string_view MODULE_NAME = "MODULE_PRELOADER";

    ModulePreloader();

private:
    void onActivate(const rt::Value& arguments) override;
    void start() override;
    void clearEvents() override;

    void reportProgress();
    void handlerOnProgressDone();
    void handlerLoadingGameComplete();

    bool debug_ = false;
    rt::Subscription progressTimer_;
    rt::Subscriptions awaitedSources_;
};

}  // namespace engine
