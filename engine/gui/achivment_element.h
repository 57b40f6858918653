#pragma once

#include "engine/gui/multilanguage_text_field.h"
#include "engine/structure/structure_achivment.h"
#include "runtime/display/movie_clip.h"

namespace engine {

/// The notice that pops up for one medal. Slot 0 lies just above the layer's origin, and the others above it.
class AchivmentElement : public rt::EventDispatcher {
public:
    /// It starts to fade out, and its slot is free.
    static constexpr std::string_view CLOSE = "close";

    AchivmentElement(rt::Sprite& layer, std::shared_ptr<rt::MovieClip> skin, const StructureAchivment& medal);

    const StructureAchivment& structure_achivment() const { return medal_; }

    void activate(std::size_t slot);
    void iniPosition(std::size_t slot);
    /// Slides there.
    void changePosition(std::size_t slot);

private:
    double slotY(std::size_t slot) const;
    void hide();

    rt::Sprite& layer_;
    const std::shared_ptr<rt::MovieClip> skin_;
    const StructureAchivment medal_;
    std::optional<MultilanguageTextField> title_;
    std::optional<MultilanguageTextField> description_;
    rt::Subscription fade_;
    rt::Subscription stay_;
};

}  // namespace engine
