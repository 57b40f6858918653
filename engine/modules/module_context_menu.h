#pragma once

#include "engine/modules/prototype_module_static.h"
#include "runtime/display/context_menu.h"

namespace engine {

/// The right-click menu: the portal's links, the game's languages and a caption with the versions.
class ModuleContextMenu final : public PrototypeModuleStatic {
public:
    ModuleContextMenu();

    /// The caption is always the last item and is never rewritten, so its reader may extend it.
    const std::shared_ptr<rt::ContextMenu>& getContextMenu() const { return menu_; }

private:
    void startAction() override;
    void addLink(std::string_view phraseName, std::string_view linkId, bool separatorBefore);
    void addLanguage(const std::string& code, bool separatorBefore);
    void relabel();

    const std::shared_ptr<rt::ContextMenu> menu_ = std::make_shared<rt::ContextMenu>();
    /// For each item but the caption, its text in the current language.
    std::vector<std::function<std::string()>> labels_;
};

}  // namespace engine
