#pragma once

#include "engine/modules/prototype_module.h"

namespace engine {

/// Announces the pause, and shows its dialog until the player presses Play.
class ModulePause final : public PrototypeModule {
public:
    static constexpr std::string_view MODULE_NAME = "MODULE_PAUSE";

    ModulePause();

private:
    void onActivate(const rt::Value& arguments) override;
};

}  // namespace engine
