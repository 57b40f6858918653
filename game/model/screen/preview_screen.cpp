/*
 * Shows one framed level picture at a time in a container and slides between neighbours. A turn
 * moves the current picture out; `bringIn` then waits for the next to be painted, swaps it in and
 * slides it to rest; its arrival turns the arrows on and prepares both sides. `beside_` and
 * `painted_` are keyed by a step of -1 or 1 from `shownLevel_`, so they hold only for the picture
 * now shown and are refilled after each arrival.
 */
#include "game/model/screen/preview_screen.h"

#include "framework/core/depositary/depositary.h"
#include "framework/framework.h"
#include "game/model/level/difference_clips.h"
#include "game/model/services.h"
#include "runtime/render/expectation.h"

namespace game {
namespace {

// Going forward, the old picture leaves for -700 and the new one enters from 700; going back, the
// signs swap.
constexpr double SLIDE_DISTANCE = 700;
constexpr double SLIDE_SECONDS = 0.5;
constexpr double FADE_SECONDS = 0.5;
/// In milliseconds.
constexpr double LONGEST_WAIT = 3000;
constexpr double PICTURE_SCALE = 0.85;
// Sizes before scaling: at 0.85 the wide one takes up 544 by 187, the tall one 272 by 374.
constexpr rt::Point WIDE_PICTURE{640, 220};
constexpr rt::Point TALL_PICTURE{320, 440};
constexpr std::string_view NEXT = "btn_next";
constexpr std::string_view PREVIOUS = "btn_prev";

constexpr std::string_view PICTURE = "picture";

/// Every time a picture comes in, it shows a variant of its own.
void deal(rt::MovieClip& picture, int level) {
    const std::string asset = numbered("AssetPicture", level);
    for (int number = 1; number <= DIFFERENCE_CLIPS; ++number) {
        if (const auto clip = findDifference(picture, number, asset))
            showVariant(*clip, randomVariant(*clip));
    }
}

// The name lets `expectAround` find the picture again inside its holder and deal it anew.
std::shared_ptr<rt::MovieClip> createPicture(int level) {
    auto picture = createGraphic(numbered("AssetPicture", level));
    picture->setName(std::string(PICTURE));
    deal(*picture, level);
    return picture;
}

// An undeclared variable reads as 0, so its level counts as locked.
bool locked(int level) {
    return numberOf(numbered("unlock_levels_", level)) == 0;
}

}  // namespace

PreviewScreen::PreviewScreen(const framework::VerimondFrameworkScreenStructure& screen,
                             std::shared_ptr<rt::Sprite> view)
    : VerimondFrameworkScreenModel(screen, std::move(view)),
      container_(containerOf(*_spriteView)),
      area_{container_->width(), container_->height()} {
    // `area_` has been measured by now. Measured on the emptied container, it would no longer give
    // the size of the art.
    container_->removeChildren();
    addOperation("next", [this] { next(); });
    addOperation("prev", [this] { prev(); });
}

// `shownLevel_` is already 1, so level 1 is hung under step 1, where `bringIn(1, ...)` will look
// for it.
void PreviewScreen::iniModel() {
    levels_ = wholeNumberOf("amount_levels");
    enableArrows(false);
    hangAhead(1, 1);
    // The first comes in as if after one that has gone.
    tween(*container_, {.delay = SLIDE_SECONDS, .onComplete = [this] { bringIn(1, rt::now()); }});
}

void PreviewScreen::turn(int step) {
    // Until the first has come in, there is nothing to turn from.
    if (!shown_ || shownLevel_ + step < 1 || shownLevel_ + step > levels_) return;
    // The level moves on before the slide. Going from 3 with step 1, `shownLevel_` is 4 while 3 is
    // still sliding out, and `expectAround` gets 3 back as 4 - 1.
    shownLevel_ += step;
    enableArrows(false);
    fadeArrows(0);
    tween(*shown_, {.x = -step * SLIDE_DISTANCE, .time = SLIDE_SECONDS, .onComplete = [this, step] {
                        bringIn(step, rt::now());
                    }});
}

// Calls itself again with the same `since`, so the wait counts from the first call. If the art has
// still not been hung by then, the picture is built on the spot.
void PreviewScreen::bringIn(int step, double since) {
    // Painted as it moved, it would stop on a slow machine; so it waits for its painting, a while at most.
    if (!painted_.contains(step) && rt::now() - since < LONGEST_WAIT)
        return delay([this, step, since] { bringIn(step, since); });
    // The pictures move, not the container, so that those beside it are painted ahead where they will rest.
    auto left = std::exchange(shown_, beside_.contains(step) ? beside_[step] : hangingOf(shownLevel_));
    // The turn left it at -700 or 700. It goes back to 0 because it will be painted ahead there,
    // as a neighbour of the new one.
    if (left) left->setX(0);
    container_->removeChildren();
    container_->addChild(shown_);
    shown_->setX(step * SLIDE_DISTANCE);
    // Holds on to the old picture until the slide ends, as the container and `shown_` have let go
    // of it. For the first picture it is null.
    const auto arrived = [this, step, left = std::move(left)] {
        enableArrows(true);
        fadeArrows(1);
        expectAround(left, step);
    };
    tween(*shown_, {.x = 0, .time = SLIDE_SECONDS, .onComplete = arrived});
}

// The holder is built first, since its shape and place decide those of the frame. The children
// then go in from back to front: frame, picture, lock.
std::shared_ptr<rt::Sprite> PreviewScreen::hangingOf(int level) const {
    auto hanging = std::make_shared<rt::Sprite>();
    const auto holder = holderOf(createPicture(level), level);
    const auto frame = createGraphic("screens::AssetPictureFrame");
    frame->gotoAndStop(isWide(*holder) ? "wide" : "tall");
    frame->setPosition(holder->x(), holder->y());
    hanging->addChild(frame);
    hanging->addChild(holder);
    if (!locked(level)) return hanging;
    const auto lock = createGraphic("AssetLocker");
    lock->setName("lock");
    centre(*lock, {lock->width(), lock->height()});
    hanging->addChild(lock);
    return hanging;
}

std::shared_ptr<rt::Sprite> PreviewScreen::holderOf(const std::shared_ptr<rt::MovieClip>& picture,
                                                    int level) const {
    auto holder = std::make_shared<rt::Sprite>();
    holder->setName("holder");
    holder->addChild(picture);
    holder->setScale(PICTURE_SCALE);
    // Centred by the fixed size for its shape, not by its measured one. In an area of 800 by 600 a
    // wide picture lands at (800 - 544) / 2 = 128 and (600 - 187) / 2 = 206.5.
    centre(*holder, (isWide(*holder) ? WIDE_PICTURE : TALL_PICTURE) * PICTURE_SCALE);
    if (locked(level)) {
        using Matrix = rt::ColorMatrixFilter;
        // Set on the picture alone, so the frame and the lock keep their colours.
        picture->setFilters({Matrix::brightness(-71), Matrix::contrast(0), Matrix::saturation(-100)});
    }
    return holder;
}

// A square picture counts as tall.
bool PreviewScreen::isWide(const rt::Sprite& holder) {
    return holder.height() < holder.width();
}

void PreviewScreen::expectAround(const std::shared_ptr<rt::Sprite>& gone, int step) {
    // The old steps were counted from the previous picture and would now lead to the wrong levels.
    beside_.clear();
    nearby_.clear();
    painted_.clear();
    // The one that has just gone is kept, to be turned back to without building it again, but dealt anew.
    if (gone) {
        if (const auto holder = gone->getChildByName<rt::Sprite>("holder")) {
            if (const auto picture = holder->getChildByName<rt::MovieClip>(PICTURE))
                deal(*picture, shownLevel_ - step);
        }
        beside_[-step] = gone;
    }
    for (const int side : {-1, 1}) {
        const int level = shownLevel_ + side;
        if (level < 1 || level > levels_) continue;
        // After a turn from 3 to 4, level 3 already hangs under -1 and only needs painting with
        // its new variants; level 5 has to be read and hung first.
        if (beside_.contains(side)) {
            nearby_ += expectPainted(side);
        } else {
            hangAhead(side, level);
        }
    }
}

void PreviewScreen::hangAhead(int step, int level) {
    // Read in one go, a picture's art would hold up the turn that builds the gallery or turns it.
    const auto hang = [this, step, level] {
        beside_[step] = hangingOf(level);
        return expectPainted(step);
    };
    nearby_ += framework::VerimondFramework::depositary()->whenRead(numbered("AssetPicture", level), hang);
}

// `beside_[step]` must be filled beforehand. The mark left in `painted_` is what `bringIn` looks
// for.
rt::Subscription PreviewScreen::expectPainted(int step) {
    return rt::expect(beside_[step], *container_, false, [this, step] { painted_.insert(step); });
}

void PreviewScreen::centre(rt::DisplayObject& object, rt::Point size) const {
    const rt::Point corner = (area_ - size) * 0.5;
    object.setPosition(corner.x, corner.y);
}

// Even when `on` is true, the arrow that would lead past the first or last level stays off; with a
// single level both do.
void PreviewScreen::enableArrows(bool on) {
    if (const auto arrow = getComponentByName(NEXT)) arrow->setEnabled(on && shownLevel_ < levels_);
    if (const auto arrow = getComponentByName(PREVIOUS)) arrow->setEnabled(on && shownLevel_ > 1);
}

void PreviewScreen::fadeArrows(double alpha) {
    for (const std::string_view name : {NEXT, PREVIOUS}) {
        if (const auto arrow = getComponentByName(name)) {
            tween(*arrow->target(), {.alpha = alpha, .time = FADE_SECONDS});
        }
    }
}

}  // namespace game
