/*
 * Lays the dictionary's languages out as a row of clickable flags and slides a marker to the
 * current one. A click only sets the dictionary's language; the marker moves when CHANGE_LANGUAGE
 * arrives. Each flag is named by its language code, which is how moveMarker finds it.
 */
#include "engine/gui/language_selector.h"

#include <algorithm>

#include "engine/engine_dictionary.h"
#include "engine/events/bus.h"
#include "engine/gui/skin_pieces.h"
#include "runtime/motion/tween.h"

namespace engine {

LanguageSelector::LanguageSelector(const SkinItem& skin, std::string_view markerClass, rt::Point origin)
    : marker_(skinElement(skin, markerClass)) {
    marker_->setName("marker");
    marker_->setY(origin.y);
    // Added before the flags, so they are drawn over it.
    addChild(marker_);

    for (const std::string& code : EngineDictionary::languages()) {
        const auto flag = skin.getElementByClassName(code);
        if (!flag) continue;
        flag->setName(code);
        flag->setPosition(origin.x, origin.y);
        addChild(flag);
        events_ += onClick(*flag, [code] { EngineDictionary::setLanguage(code); });
        origin.x += flag->width() + GAP;
        // Gaps are left out: two flags 20 wide give 40, though the row spans 42.
        flagsSize_ = {flagsSize_.x + flag->width(), std::max(flagsSize_.y, flag->height())};
    }
    events_ += onEvent(EngineEvent::CHANGE_LANGUAGE, [this] { moveMarker(0.2); });
    moveMarker(0);
}

void LanguageSelector::moveMarker(double seconds) {
    // If the current language has no flag, the marker stays where it was.
    if (const auto flag = getChildByName(EngineDictionary::language())) {
        rt::tween(*marker_, {.x = flag->x(), .time = seconds, .easing = rt::Easing::easeInOutQuart}).detach();
    }
}

}  // namespace engine
