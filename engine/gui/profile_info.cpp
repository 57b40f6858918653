/*
 * Fills an avatar clip and a name field from the user's profile, and empties both when nobody is
 * signed in. The constructor does this once at the start, since the sign-in may already have
 * happened, and each login or logout event repeats it.
 */
#include "engine/gui/profile_info.h"

#include "engine/engine_global.h"
#include "engine/events/bus.h"
#include "engine/gallery/gallery_manager.h"
#include "engine/gui/skin_pieces.h"
#include "engine/structure/structure_profile.h"

namespace engine {

ProfileInfo::ProfileInfo(const rt::Sprite& piece)
    : avatar_(clipOf(piece, "avatar")), name_(textOf(piece, "txt_name")) {
    update();
    events_ += onEvent(EngineEvent::USER_IS_LOGINED, [this] { update(); });
    events_ += onEvent(EngineEvent::USER_IS_LOGOUTED, [this] { update(); });
}

void ProfileInfo::update() {
    if (EngineGlobal::login) {
        EngineGlobal::gallery_manager().getImage(avatar_, EngineGlobal::user_profile().avatar_40x40());
        name_->setText(EngineGlobal::user_profile().nickname());
    } else {
        EngineGlobal::clearMovie(*avatar_);
        name_->setText("");
    }
}

}  // namespace engine
