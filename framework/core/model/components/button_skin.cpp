/*
 * Fills a button's clip according to its skin word and then shows states on it. The constructor
 * tries link buttons first and pictures second, and settles whether show works with filters or
 * with the clip's labelled frames. expectLooks follows the same choice and prepares looks for
 * labelled frames only.
 */
#include "framework/core/model/components/button_skin.h"

#include "api/assets/link_buttons.h"
#include "api/assets/skins.h"
#include "api/global.h"
#include "api/portals.h"
#include "runtime/render/expectation.h"

namespace framework {
namespace {

using api::VerimondApi;

const rt::GlowFilter GLOW{.color = {0xFFFFFF}, .blurX = 5, .blurY = 5, .strength = 10, .quality = 1};
// The three colour rows are alike, 0.3 of red plus 0.6 of green, so no hue is left; the last row
// keeps alpha.
const rt::ColorMatrixFilter GREY{{0.3, 0.6, 0, 0, 0, 0.3, 0.6, 0, 0, 0, 0.3, 0.6, 0, 0, 0, 0, 0, 0, 1, 0}};

constexpr std::pair<std::string_view, api::LinkTarget> FACADE_BUTTONS[] = {
    {ButtonSkin::FACEBOOK, api::LinkTarget::Facebook},     {ButtonSkin::TWITTER, api::LinkTarget::Twitter},
    {ButtonSkin::APPLE, api::LinkTarget::Apple},           {ButtonSkin::ANDROID, api::LinkTarget::Android},
    {ButtonSkin::BLACKBERRY, api::LinkTarget::BlackBerry},
};

struct Picture {
    std::string_view word;
    VerimondApi::Clip (*fromEngine)();
    // Name of the skin used when fromEngine gives null; empty means that there is no substitute.
    std::string_view builtIn{};
};

VerimondApi::Clip portalLogo() {
    return api::createSkin(
        api::VerimondApiPortals::logoSkin(api::VerimondApiGlobal::site_name().value_or("")));
}

constexpr Picture PICTURES[] = {
    {ButtonSkin::SEND_SET, VerimondApi::send_set_button, "AssetSendSetButtonSkin"},
    {ButtonSkin::SAVE_IMAGE, VerimondApi::save_image_button, "AssetSaveButtonSkin"},
    {ButtonSkin::SEND_IMAGE_GALLERY, VerimondApi::send_image_gallery_button, "AssetSendGalleryButtonSkin"},
    {ButtonSkin::PRINT_IMAGE, VerimondApi::print_image_button, "AssetPrintButtonSkin"},
    {ButtonSkin::PORTAL_LOGO, portalLogo},
    {ButtonSkin::PARTNER_LOGO, VerimondApi::partner_logo},
};

}  // namespace

ButtonSkin::ButtonSkin(rt::MovieClip& clip, std::string_view word) : clip_(clip) {
    if (fillWithFacadeButton(word)) return;
    fillWithPicture(word);
    // A word from neither table also counts as skinned: the clip keeps its content and shows
    // states by filters.
    skinned_ = !word.empty() && !missing_;
    if (!missing_) clip_.setPointerChildren(false);
}

void ButtonSkin::show(std::string_view state, bool selected) {
    VerimondApi::cache(clip_, false);
    if (skinned_) {
        std::vector<rt::Filter> filters;
        if (state == DISABLED) filters.emplace_back(GREY);
        if (apiSkin_) {
            // Moves the picture by one unit of the clip's parent: at a scaleY of 0.5, y becomes 2,
            // and 2 times 0.5 is 1.
            apiSkin_->setY(state == OVER ? 1 / clip_.scaleY() : 0);
        } else {
            if (selected) filters.emplace_back(GLOW);
            // A selected button under the pointer gets the glow twice.
            if (state == OVER) filters.emplace_back(GLOW);
        }
        clip_.setFilters(std::move(filters));
    } else {
        clip_.gotoAndStop(std::string(selected ? SELECTED_PREFIX : "").append(state));
    }
    VerimondApi::cache(clip_);
}

rt::Subscriptions ButtonSkin::expectLooks(bool selectable) const {
    rt::Subscriptions looks;
    // A skinned button's looks are filters over one picture, which is painted anew for each.
    if (skinned_) return looks;
    // DISABLED is left out, since pointing does not lead to it. A selectable button has six
    // labels, from up to selected_down, any other has three.
    for (const std::string_view state : {UP, OVER, DOWN}) {
        std::vector<std::string> labels{std::string(state)};
        if (selectable) labels.push_back(std::string(SELECTED_PREFIX).append(state));
        for (const std::string& label : labels) {
            for (auto& object : clip_.shownOnlyOn(label)) looks += rt::expect(std::move(object), clip_);
        }
    }
    return looks;
}

bool ButtonSkin::fillWithFacadeButton(std::string_view word) {
    for (const auto& [name, target] : FACADE_BUTTONS) {
        if (name != word) continue;
        clip_.removeChildren();
        api::AssetButton::create<api::LinkButton>({&clip_}, target);
        return true;
    }
    return false;
}

void ButtonSkin::fillWithPicture(std::string_view word) {
    for (const Picture& picture : PICTURES) {
        if (picture.word != word) continue;
        clip_.removeChildren();
        apiSkin_ = picture.fromEngine();
        missing_ = !apiSkin_ && picture.builtIn.empty();
        // The built-in picture is not kept in apiSkin_, so show gives it glows rather than the
        // shift.
        if (!missing_) clip_.addChild(apiSkin_ ? apiSkin_ : api::createSkin(picture.builtIn));
    }
}

}  // namespace framework
