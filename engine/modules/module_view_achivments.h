#pragma once

#include "engine/modules/prototype_module.h"

namespace engine {

/// Shows the medal list. It first has the player sign in and waits for the medals won meanwhile to be
/// confirmed, so that the list includes them. The tab chosen last is kept for the next opening.
class ModuleViewAchivments final : public PrototypeModule {
public:
    static constexpr std::string_view MODULE_NAME = "MODULE_VIEW_ACHIVMENTS";

    ModuleViewAchivments();

private:
    void iniEvents() override;
    void clearEvents() override;

    void saveTakedAchivments();
    void handlerSaveResult(const rt::Value& result);
    void handlerRemotingGetAchivments(const rt::Value& reply);

    rt::Subscription saveResult_;
};

}  // namespace engine
