/*
 * Fills one row of the medal list from its record: texts, medal picture, the holder's name and
 * avatar, and the marks that show whether the medal is taken. After that the row changes only when
 * the bus reports a medal taken, which updates the record and then the marks.
 */
#include "engine/gui/achivment_item.h"

#include "engine/engine_global.h"
#include "engine/events/bus.h"
#include "engine/gallery/gallery_manager.h"
#include "engine/gui/skin_pieces.h"

namespace engine {

// The text fields are found through the base's skin_, because the argument has been moved from by
// then.
AchivmentItem::AchivmentItem(rt::Sprite* host, std::shared_ptr<rt::Sprite> skin,
                             std::shared_ptr<StructureAchivment> medal)
    : PrototypeGUIElement(host, std::move(skin)),
      medal_(std::move(medal)),
      title_(textOf(*skin_, "txt_title")),
      description_(textOf(*skin_, "txt_description")) {
    title_.setText(medal_->name());
    description_.setText(medal_->description());
    textOf(*skin_, "txt_points")->setText(medal_->point());
    loadPicture("image", medal_->image());
    showTaken();

    const StructureProfile holder = medal_->friendProfile();
    // Nickname "Ann" at level 7 reads "Ann lvl.7".
    textOf(*skin_, "txt_nickname")->setText(holder.nickname() + " lvl." + holder.level());
    loadPicture("avatar", holder.avatar_40x40());

    events_ += onEvent(EngineEvent::TAKE_ACHIVMENT, [this](const rt::Value& id) {
        // The event reaches every row, so each looks for its own id, compared as text.
        if (id.toString() != medal_->id()) return;
        // The record is shared, so its other holders see the change too.
        medal_->setTaken(1);
        showTaken();
    });
}

void AchivmentItem::loadPicture(std::string_view container, const std::string& address) {
    // A skin without this clip just goes without the picture.
    if (const auto clip = skin_->getChildByName<rt::Sprite>(container)) {
        EngineGlobal::gallery_manager().getImage(clip, address);
    }
}

void AchivmentItem::showTaken() {
    for (const std::string_view name : {"checker_bg", "points_bg"}) {
        // Frame 1 is the taken look; a value other than 1 gives frame 2.
        clipOf(*skin_, name)->gotoAndStop(medal_->taken() == 1 ? 1 : 2);
    }
}

}  // namespace engine
