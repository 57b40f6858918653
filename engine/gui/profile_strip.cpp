/*
 * Wires the strip's buttons to portal pages and redraws the whole strip from the sign-in state.
 * The constructor subscribes to login and logout and then calls update once for the present state.
 * Update reads everything anew from EngineGlobal, so no copy of the profile is kept here.
 */
#include "engine/gui/profile_strip.h"

#include "api/links.h"
#include "engine/engine_global.h"
#include "engine/engine_links.h"
#include "engine/events/bus.h"
#include "engine/gallery/gallery_manager.h"
#include "engine/gui/skin_pieces.h"
#include "engine/structure/structure_profile.h"

namespace engine {
namespace {

constexpr int PRESS_SIGN_IN_PHRASE = 192;

struct ProfileLink {
    std::string_view button;
    // A reference needs only the id's address, so the table can be constexpr without reading the
    // id's value.
    const std::string_view& linkId;
};
constexpr ProfileLink LINKS[] = {
    {"btn_home", api::VerimondApiLinks::TO_PROFILE},
    {"btn_friends", api::VerimondApiLinks::TO_PROFILE_FRIENDS},
    {"btn_achivments", api::VerimondApiLinks::TO_PROFILE_ACHIVMENTS},
    {"btn_favorites", api::VerimondApiLinks::TO_PROFILE_FAVORITES},
};

struct ProfileCount {
    std::string_view field;
    // A pointer to the getter, which update calls on the current profile.
    std::string (StructureProfile::*read)() const;
};
constexpr ProfileCount COUNTS[] = {
    {"txt_favorites", &StructureProfile::favorites},
    {"txt_achivments", &StructureProfile::achivments},
    {"txt_friends", &StructureProfile::friends},
};

}  // namespace

ProfileStrip::ProfileStrip(std::shared_ptr<rt::MovieClip> strip, std::shared_ptr<rt::MovieClip> indicator,
                           MultilanguageSimpleButton& signIn, MultilanguageSimpleButton& signOut)
    : strip_(std::move(strip)),
      indicator_(std::move(indicator)),
      signIn_(signIn),
      signOut_(signOut),
      info_(textOf(*strip_, "txt_info")) {
    // The numbers do not take the pointer, so they cannot catch a click themselves.
    for (const ProfileCount& count : COUNTS) textOf(*strip_, count.field)->setPointerEnabled(false);
    for (const ProfileLink& link : LINKS) {
        events_ += onClick(*clipOf(*strip_, link.button),
                           [id = link.linkId] { EngineGlobal::navigateTo(EngineLinks::getURL(id)); });
    }
    events_ += onEvent(EngineEvent::USER_IS_LOGINED, [this] { update(); });
    events_ += onEvent(EngineEvent::USER_IS_LOGOUTED, [this] { update(); });
    update();
}

void ProfileStrip::update() {
    const bool signedIn = EngineGlobal::login;
    const StructureProfile& profile = EngineGlobal::user_profile();
    indicator_->gotoAndStop(signedIn ? 2 : 1);
    signIn_.setVisible(!signedIn);
    signOut_.setVisible(signedIn);
    // While signed out the link buttons take no pointer, so their handlers cannot run from a
    // click.
    for (const ProfileLink& link : LINKS) clipOf(*strip_, link.button)->setPointerEnabled(signedIn);
    for (const ProfileCount& count : COUNTS) {
        textOf(*strip_, count.field)->setText(signedIn ? (profile.*count.read)() : "...");
    }

    const auto avatar = clipOf(*strip_, "avatar");
    if (signedIn) {
        EngineGlobal::gallery_manager().getImage(avatar, profile.avatar_40x40());
        // A plain text drops the phrase id set below, so a change of language does not put the
        // sign-in prompt over the nickname.
        info_.setText(profile.nickname());
    } else {
        EngineGlobal::clearMovie(*avatar);
        info_.setId(PRESS_SIGN_IN_PHRASE);
        // The button is hidden at this point; this readies it for the next sign-in, whatever was
        // done to its alpha or pointer meanwhile.
        signOut_.setAlpha(1);
        signOut_.setEnabled(true);
    }
}

}  // namespace engine
