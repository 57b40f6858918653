#pragma once

#include "engine/modules/prototype_module.h"

namespace engine {

/// Keeps the top panel above everything else from the end of start-up on, and acts on its sign-in and
/// sign-out.
class ModuleTopPanel final : public PrototypeModule {
public:
    static constexpr std::string_view MODULE_NAME = "MODULE_TOP_PANEL";

    ModuleTopPanel();

    /// Chooses the panel's parts. It may be called at any time; the last call wins.
    void iniPanel(bool profile = false, bool music = false, bool sound = false, bool language = false,
                  bool pause = false, bool fullScreen = false);

private:
    void iniEvents() override;
    void handlerCloseFormTopPrority() override {}
    void handlerStageResize() override {}
    void handlerRander();
};

}  // namespace engine
