/*
 * Builds medal notices ahead of need and stacks the unlocked ones by slot. Medals queue up, become
 * hidden notices over several frames once their art is read, and are kept in a list that owns
 * them. Showing a medal uses its ready notice or builds one at once.
 */
#include "engine/forms/form_achivments.h"

#include <algorithm>

#include "runtime/motion/schedule.h"

namespace engine {

void FormAchivments::ini() {
    form_ = std::make_shared<rt::Sprite>();
    Form::ini();
    form_->setVisible(true);
}

void FormAchivments::takeAchivments(const std::vector<StructureAchivment>& medals) {
    // Queued before the test below, so medals that come during a running read or preparation are
    // taken up by that run.
    unprepared_.insert(unprepared_.end(), medals.begin(), medals.end());
    // A long list's pictures take long to make, and it comes as the game starts: their art is read ahead
    // first, in slices as well.
    if (reading_.active() || preparing_.active()) return;
    reading_ = skin_.whenRead({"AchivmentElement", "AssetAchivmentElement"},
                              [this] { preparing_ = rt::onFrame([this] { prepareSome(); }); });
}

void FormAchivments::prepareSome() {
    const auto enough = rt::frameSlice();
    while (!unprepared_.empty()) {
        prepare(unprepared_.front());
        unprepared_.pop_front();
        // Tested after the work, so each frame prepares at least one notice.
        if (enough()) return;
    }
    preparing_.end();
}

void FormAchivments::takeAchivment(const StructureAchivment& medal) {
    const auto sameMedal = [&](const StructureAchivment& other) { return other.id() == medal.id(); };
    const auto prepared = std::find_if(notices_.begin(), notices_.end(), [&](const AchivmentElement& notice) {
        return sameMedal(notice.structure_achivment());
    });
    // Otherwise prepareSome() would later build a second notice for this medal.
    if (prepared == notices_.end()) std::erase_if(unprepared_, sameMedal);
    shown_.push_back(prepared == notices_.end() ? &prepare(medal) : &*prepared);
    shown_.back()->activate(shown_.size() - 1);
}

AchivmentElement& FormAchivments::prepare(const StructureAchivment& medal) {
    auto clip = skinElement(skin_, "AchivmentElement", "AssetAchivmentElement");
    // A list never moves its elements, so the pointers kept here and in shown_ stay good as it
    // grows.
    AchivmentElement* notice = &notices_.emplace_back(*form_, std::move(clip), medal);
    events_ += notice->addEventListener(AchivmentElement::CLOSE, [this, notice] { restack(notice); });
    return *notice;
}

void FormAchivments::restack(AchivmentElement* closing) {
    std::erase(shown_, closing);
    // With slots 0, 1 and 2 taken, closing 1 moves the last notice to slot 1.
    for (std::size_t slot = 0; slot < shown_.size(); ++slot) shown_[slot]->changePosition(slot);
}

}  // namespace engine
