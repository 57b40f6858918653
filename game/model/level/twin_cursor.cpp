/*
 * Tracks the pointer over two pictures and shows a mark in the one it is not over. Pointer events
 * only record the state and ask for a frame; follow then does the moving and fading on that frame.
 * sideAt reads the same state, so it finds nothing until iniEvents has been called and the pointer
 * has entered a picture.
 */
#include "game/model/level/twin_cursor.h"

#include <utility>

#include "game/model/services.h"
#include "runtime/display/stage.h"
#include "runtime/motion/tween.h"
#include "runtime/platform/host.h"

namespace game {

TwinCursor::TwinCursor(Pair pictures) : pictures_(std::move(pictures)) {
    for (std::size_t side = 0; side < 2; ++side) {
        marks_[side] = createGraphic("AssetDiffCursor");
        marks_[side]->setAlpha(0);
        // Once installed, the marks exist but are never added to the pictures, so the rest of the
        // code needs no special case.
        if (!rt::installed()) pictures_[side]->addChild(marks_[side]);
    }
}

void TwinCursor::iniEvents() {
    clearEvents();
    // Only the pointer and changes of the display move the marks, so only they ask for a frame.
    events_ += rt::watchFrames([this] { follow(); });
    events_ += rt::stage().addEventListener(rt::PointerEvent::MOVE, [this] { askForFrame(); });
    for (std::size_t side = 0; side < 2; ++side) {
        rt::Sprite& picture = *pictures_[side];
        picture.setPointerChildren(false);
        events_ += picture.addEventListener(rt::PointerEvent::OVER, [this, side] { setOver(side, true); });
        events_ += picture.addEventListener(rt::PointerEvent::OUT, [this, side] { setOver(side, false); });
    }
}

std::optional<std::size_t> TwinCursor::sideAt(rt::Point point) const {
    // The second picture is asked first, so it wins where the two overlap. follow prefers it too.
    for (const std::size_t side : {1u, 0u}) {
        if (over_[side] && pictures_[side]->hitTestPoint(point)) return side;
    }
    return std::nullopt;
}

void TwinCursor::setOver(std::size_t side, bool over) {
    over_[side] = over;
    changed_ = true;
    askForFrame();
}

void TwinCursor::askForFrame() {
    // The callback is empty because the frame itself is what is wanted. One pending request serves
    // any number of events.
    if (!nextFrame_.active()) nextFrame_ = rt::afterFrames(1, [] {});
}

void TwinCursor::follow() {
    if (over_[0] || over_[1]) {
        const rt::Point point = pictures_[over_[1] ? 1 : 0]->pointerPosition();
        for (const auto& mark : marks_) mark->setPosition(point.x, point.y);
    }
    // Taking the flag down here starts the fades once per change, not on every frame.
    if (!std::exchange(changed_, false)) return;
    for (std::size_t side = 0; side < 2; ++side) {
        // With the pointer over picture 0 alone, mark 1 fades in and mark 0 goes; over both or
        // neither, both go.
        const bool shown = over_[1 - side] && !over_[side];
        events_ +=
            rt::tween(*marks_[side], shown ? rt::Tween{.alpha = 1, .time = 0.5} : rt::Tween{.alpha = 0});
    }
}

}  // namespace game
