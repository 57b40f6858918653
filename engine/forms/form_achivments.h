#pragma once

#include <deque>
#include <list>

#include "engine/forms/form.h"
#include "engine/gui/achivment_element.h"
#include "runtime/events/subscription.h"

namespace engine {

/// The layer in which the notices of unlocked medals stack up. It has no look of its own.
class FormAchivments final : public Form {
public:
    using Form::Form;

    /// Prepares hidden notices over the coming frames, a slice a frame, so that their pictures are there
    /// when they are needed.
    void takeAchivments(const std::vector<StructureAchivment>& medals);
    /// Shows the medal's notice, prepared now if it is not yet.
    void takeAchivment(const StructureAchivment& medal);

private:
    void ini() override;
    void prepareSome();
    AchivmentElement& prepare(const StructureAchivment& medal);
    void restack(AchivmentElement* closing);

    std::deque<StructureAchivment> unprepared_;
    rt::Subscription reading_;
    rt::Subscription preparing_;
    std::list<AchivmentElement> notices_;
    /// By slot.
    std::vector<AchivmentElement*> shown_;
};

}  // namespace engine
