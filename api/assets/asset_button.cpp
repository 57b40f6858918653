/*
 * Gives the ready-made buttons their common life: placing, skin, visibility and click.
 * AssetButton::create stores the placement and calls the virtual ini; a derived ini calls build,
 * which makes btn_logo and ends in the base's ini, where the button is placed and the click is
 * bound to the virtual handlerOnClick.
 */
#include "api/assets/asset_button.h"

#include <utility>

#include "api/assets/skins.h"
#include "api/links.h"

namespace api {
namespace {

constexpr double OVER_SHIFT = 2;

}  // namespace

void AssetButton::ini() {
    // Taking the container out of the placement makes this step happen once: a second ini finds
    // null and neither adds nor moves the button again.
    if (rt::Sprite* container = std::exchange(placement_.container, nullptr)) {
        container->addChild(rt::share(*this));
        setPosition(placement_.x, placement_.y);
        setScale(placement_.scale);
    }
    // A btn_logo made by build is kept; otherwise a child of that name is looked up, and without
    // one the button takes no clicks.
    if (!btn_logo) btn_logo = getChildByName<rt::SimpleButton>("btn_logo");
    if (btn_logo) click_ = btn_logo->addEventListener(rt::PointerEvent::CLICK, [this] { handlerOnClick(); });
}

void AssetButton::handlerOnClick() {
    VerimondApi::navigateTo(VerimondApiLinks::TO_PORTAL_BY_LOGO);
}

void AssetButton::validate() {
    dispatchEvent(rt::Event(VALIDATE));
}

void AssetButton::build(const Look& look) {
    VerimondApi::Clip up = look.engineSkin();
    // The skin is fetched twice because the two states need separate clips: the shift below would
    // otherwise move the up state as well. Both come from the same source, engine or built-in.
    const VerimondApi::Clip over = up ? look.engineSkin() : createSkin(look.builtInSkin);
    if (!up) up = createSkin(look.builtInSkin);
    if (over) over->setY(over->y() + OVER_SHIFT);

    btn_logo = std::make_shared<rt::SimpleButton>(rt::SimpleButton::States{up, over, up, up});
    btn_logo->setName("btn_logo");
    addChild(btn_logo);

    if (!look.key.empty()) {
        const rt::Value answer =
            VerimondApiExtended::action({VerimondApiInternalEvent::GET_GAME_INFO, look.key});
        // A null answer means that the switch is unknown, so the button's own default decides.
        // With visibleWithoutAnswer false, null hides the button and true shows it.
        setVisible(answer.isNullish() ? look.visibleWithoutAnswer : answer.toBoolean());
    }
    // The qualified name matters: a plain ini() would call the derived override, which calls build
    // again without end.
    AssetButton::ini();
}

}  // namespace api
