#pragma once

#include "engine/gui/multilanguage_text_field.h"
#include "engine/gui/prototype_gui_element.h"
#include "engine/structure/structure_achivment.h"

namespace engine {

/// A row of the medal list. It lights up when the server confirms its medal.
class AchivmentItem final : public PrototypeGUIElement {
public:
    AchivmentItem(rt::Sprite* host, std::shared_ptr<rt::Sprite> skin,
                  std::shared_ptr<StructureAchivment> medal);

    const StructureAchivment& structure() const { return *medal_; }

private:
    void loadPicture(std::string_view container, const std::string& address);
    void showTaken();

    const std::shared_ptr<StructureAchivment> medal_;
    MultilanguageTextField title_;
    MultilanguageTextField description_;
};

}  // namespace engine
