/*
 * Drives the buttons that differ only in skin, switch and link. Both ini and handlerOnClick look
 * up the target's data through row, so a button's look and its link come from the same entry.
 */
#include "api/assets/link_buttons.h"

#include "api/global.h"
#include "api/links.h"
#include "api/portals.h"

namespace api {

void LinkButton::ini() {
    build(row().look);
}

// Listeners to VALIDATE run before the link is opened.
void LinkButton::handlerOnClick() {
    validate();
    VerimondApi::navigateTo(row().link);
}

// Builds the entry anew at each call. For Facebook it holds the facebook_logo getter, the built-in
// skin "AssetFacebookButtonSkin", the switch "facebook" and the link TO_FACEBOOK. No entry sets
// visibleWithoutAnswer, so these buttons show when the switch has no answer.
LinkButton::Row LinkButton::row() const {
    using Api = VerimondApi;
    using Links = VerimondApiLinks;
    switch (target_) {
        case LinkTarget::Apple:
            return {{Api::apple_app_store_logo, "AssetAppStoreButtonSkin", "apple_app_store"},
                    Links::TO_STORE_GAME_APPLE};
        case LinkTarget::Android:
            return {{Api::android_app_store_logo, "AssetAndroidButtonSkin", "android_app_store"},
                    Links::TO_STORE_GAME_ANDROID};
        case LinkTarget::BlackBerry:
            return {{Api::blackberry_app_store_logo, "AssetBlackBerryButtonSkin", "blackberry_app_store"},
                    Links::TO_STORE_GAME_BLACKBERRY};
        case LinkTarget::Facebook:
            return {{Api::facebook_logo, "AssetFacebookButtonSkin", "facebook"}, Links::TO_FACEBOOK};
        case LinkTarget::Twitter:
            return {{Api::twitter_logo, "AssetTwitterButtonSkin", "twitter"}, Links::TO_TWITTER};
        // The portal's entry is made below the switch because its built-in skin isn't fixed but
        // depends on the site.
        case LinkTarget::Portal: break;
    }
    // A site name that isn't set is looked up as an empty string.
    const std::string_view logo = VerimondApiPortals::logoSkin(VerimondApiGlobal::site_name().value_or(""));
    return {{Api::portal_logo, logo, "portal_logo"}, Links::TO_PORTAL_BY_LOGO};
}

}  // namespace api
