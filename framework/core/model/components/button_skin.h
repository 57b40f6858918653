#pragma once

#include <memory>
#include <string_view>

#include "runtime/display/movie_clip.h"
#include "runtime/events/subscription.h"

namespace framework {

/// How a button's clip shows its state: by its own labelled frames or, when it is skinned, by filters.
class ButtonSkin {
public:
    static constexpr std::string_view SEND_SET = "send_set";
    static constexpr std::string_view SAVE_IMAGE = "save_image";
    static constexpr std::string_view SEND_IMAGE_GALLERY = "send_image_gallery";
    static constexpr std::string_view PRINT_IMAGE = "print_image";
    static constexpr std::string_view FACEBOOK = "facebook";
    static constexpr std::string_view TWITTER = "twitter";
    static constexpr std::string_view APPLE = "apple";
    static constexpr std::string_view ANDROID = "android";
    static constexpr std::string_view BLACKBERRY = "blackberry";
    static constexpr std::string_view PORTAL_LOGO = "portal_logo";
    static constexpr std::string_view PARTNER_LOGO = "partner_logo";

    /// The frame labels; a selected button's have the prefix.
    static constexpr std::string_view UP = "up";
    static constexpr std::string_view OVER = "over";
    static constexpr std::string_view DOWN = "down";
    static constexpr std::string_view DISABLED = "disabled";
    static constexpr std::string_view SELECTED_PREFIX = "selected_";

    /// The words above replace the clip's content with a picture of the portal's.
    ButtonSkin(rt::MovieClip& clip, std::string_view word);

    /// It was to show the partner's logo, and there is none.
    bool missing() const { return missing_; }
    void show(std::string_view state, bool selected);
    /// Has the looks that pointing and pressing lead to painted ahead, while the handle lasts, so that the
    /// frame that first shows one has nothing to paint; of a button that can be selected, both its kinds.
    rt::Subscriptions expectLooks(bool selectable) const;

private:
    bool fillWithFacadeButton(std::string_view word);
    void fillWithPicture(std::string_view word);

    rt::MovieClip& clip_;
    std::shared_ptr<rt::Sprite> apiSkin_;
    bool skinned_ = false;
    bool missing_ = false;
};

}  // namespace framework
