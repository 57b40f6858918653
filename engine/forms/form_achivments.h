#pragma once

#include <list>

#include "engine/forms/form.h"
#include "engine/gui/achivment_element.h"

namespace engine {

/// The layer in which the notices of unlocked medals stack up. It has no look of its own.
class FormAchivments final : public Form {
public:
    using Form::Form;

    /// Prepares hidden notices, so that their pictures are there when they are needed.
    void takeAchivments(const std::vector<StructureAchivment>& medals);
    void takeAchivment(const StructureAchivment& medal);

private:
    void ini() override;
    AchivmentElement& prepare(const StructureAchivment& medal);
    void restack(AchivmentElement* closing);

    std::list<AchivmentElement> notices_;
    /// By slot.
    std::vector<AchivmentElement*> shown_;
};

}  // namespace engine
