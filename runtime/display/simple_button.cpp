/*
 * Swaps a single child as pointer events arrive, while the hit area alone decides whether the
 * pointer is over the button. The listeners last as long as the subscriptions the button keeps.
 */
#include "runtime/display/simple_button.h"

namespace rt {

SimpleButton::SimpleButton(States states) : states_(std::move(states)) {
    for (auto* state : {&states_.over, &states_.down, &states_.hit}) {
        if (!*state) *state = states_.up;
    }
    setHandCursor(true);
    show(states_.up);
    pointer_ += addEventListener(PointerEvent::OVER, [this] { show(states_.over); });
    pointer_ += addEventListener(PointerEvent::OUT, [this] { show(states_.up); });
    pointer_ += addEventListener(PointerEvent::DOWN, [this] { show(states_.down); });
    pointer_ += addEventListener(PointerEvent::UP, [this] { show(states_.over); });
}

DisplayObject* SimpleButton::pointerTarget(Point local) {
    const auto& area = states_.hit;
    // The hit area need not be a child, so its own matrix is undone here. The button itself is the
    // target, never the picture inside.
    return pointerEnabled() && area && area->hitTestLocal(area->matrix().inverted().map(local)) ? this
                                                                                                : nullptr;
}

void SimpleButton::show(const std::shared_ptr<DisplayObject>& state) {
    // States that share an object keep it in place, with no removal and return to announce.
    if (state && state->parent() == this) return;
    removeChildren();
    addChild(state);
}

}  // namespace rt
