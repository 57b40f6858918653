#pragma once

#include "engine/modules/prototype_module.h"

namespace engine {

/// Shows a leader board, and fetches it again for every board or filter that the player picks. Its arguments
/// are the board's id, the filter and the number of rows; each may be left out.
class ModuleViewScore final : public PrototypeModule {
public:
    static constexpr std::string_view MODULE_NAME = "MODULE_VIEW_SCORE";

    ModuleViewScore();

private:
    void onActivate(const rt::Value& arguments) override;
    void iniEvents() override;

    void handlerGetScoreFirst(const rt::Value& reply);
    void handlerScoreListOnData(const rt::Value& value);
    void reloadWith(std::string_view variable, const rt::Value& choice);
};

}  // namespace engine
