#pragma once

#include "engine/modules/prototype_module_static.h"
#include "engine/skins/skin_item.h"

namespace engine {

/// A small strip of language flags at the top centre, which goes when the next dialog closes. The start-up
/// does not show it by itself.
class ModuleMiniLanguageSelector final : public PrototypeModuleStatic {
public:
    void clearEvents() override { events_.clear(); }
    void clearModule() override;

private:
    void iniEvents() override;
    void startAction() override;
    void build(const SkinItem& skin);
    void centre();

    const std::shared_ptr<rt::Sprite> container_ = std::make_shared<rt::Sprite>();
    double width_ = 0;
};

}  // namespace engine
