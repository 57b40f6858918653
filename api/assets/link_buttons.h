/*
 * Declares one button class for the links of the portal and a named, default-constructible type
 * for each target. The target is fixed at construction and selects the skin, the switch and the
 * link.
 */
#pragma once

#include "api/assets/asset_button.h"

namespace api {

// A new target needs a case in LinkButton::row; without one it would get the portal's entry.
enum class LinkTarget { Apple, Android, BlackBerry, Facebook, Twitter, Portal };

/// A button that opens one of the portal's links.
class LinkButton : public AssetButton {
public:
    explicit LinkButton(LinkTarget target) : target_(target) {}

    void ini() override;
    void handlerOnClick() override;

private:
    struct Row {
        Look look;
        std::string_view link;
    };

    Row row() const;

    LinkTarget target_;
};

// Moves the target into the type, so that AssetButton::create<AssetTwitterButton>() works without
// extra arguments.
template <LinkTarget Target>
struct LinkButtonTo : LinkButton {
    LinkButtonTo() : LinkButton(Target) {}
};

using AssetAppleAppStore = LinkButtonTo<LinkTarget::Apple>;
using AssetAndroidAppStore = LinkButtonTo<LinkTarget::Android>;
using AssetBlackBerryAppStore = LinkButtonTo<LinkTarget::BlackBerry>;
using AssetFacebookButton = LinkButtonTo<LinkTarget::Facebook>;
using AssetTwitterButton = LinkButtonTo<LinkTarget::Twitter>;
using AssetPortalLogo = LinkButtonTo<LinkTarget::Portal>;

}  // namespace api
