#include "engine/forms/form_achivments.h"

#include <algorithm>

namespace engine {

void FormAchivments::ini() {
    form_ = std::make_shared<rt::Sprite>();
    Form::ini();
    form_->setVisible(true);
}

void FormAchivments::takeAchivments(const std::vector<StructureAchivment>& medals) {
    for (const StructureAchivment& medal : medals) prepare(medal);
}

void FormAchivments::takeAchivment(const StructureAchivment& medal) {
    const auto prepared = std::find_if(notices_.begin(), notices_.end(), [&](const AchivmentElement& notice) {
        return notice.structure_achivment().id() == medal.id();
    });
    shown_.push_back(prepared == notices_.end() ? &prepare(medal) : &*prepared);
    shown_.back()->activate(shown_.size() - 1);
}

AchivmentElement& FormAchivments::prepare(const StructureAchivment& medal) {
    auto clip = skinElement(skin_, "AchivmentElement", "AssetAchivmentElement");
    AchivmentElement* notice = &notices_.emplace_back(*form_, std::move(clip), medal);
    events_ += notice->addEventListener(AchivmentElement::CLOSE, [this, notice] { restack(notice); });
    return *notice;
}

void FormAchivments::restack(AchivmentElement* closing) {
    std::erase(shown_, closing);
    for (std::size_t slot = 0; slot < shown_.size(); ++slot) shown_[slot]->changePosition(slot);
}

}  // namespace engine
