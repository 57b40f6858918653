/*
 * Drives the game through pointer input alone and reads its state back from the display tree and
 * the screen layer. Each step follows the same pattern: look up a visible object, click it at a
 * stage point, then let the headless host advance until an expected condition holds. Differences
 * are worked out afresh from the two pictures whenever they are needed, so nothing about the level
 * is remembered between clicks.
 */
#include "tests/player/player.h"

#include <algorithm>
#include <stdexcept>

#include "framework/core/model/control_model.h"
#include "game/model/level/difference_clips.h"
#include "game/start.h"
#include "runtime/text/text_field.h"
#include "tests/support/display_search.h"

namespace support {
namespace {

constexpr double PATIENCE = 60'000;
constexpr double CLICK_GAP = 500;

auto& screenLayer() {
    return framework::VerimondFrameworkScreenControlModel::instance();
}

const rt::MovieClip& clipOf(const rt::DisplayObject& picture, int number) {
    return *game::findDifference(dynamic_cast<const rt::Sprite&>(picture), number, picture.name());
}

rt::Rect zoneOf(const rt::DisplayObject& picture, int number) {
    return game::clickZone(clipOf(picture, number)).boundsIn(rt::stage());
}

}  // namespace

void Player::start() {
    // With a step of 500 and a limit of 60,000, the button is tried at most 120 times. If no view
    // has come by then, the wait below throws with a description of the stage.
    game::start();
    // The engine's button may show before it answers, so keep trying.
    for (double waited = 0; !view() && waited < PATIENCE; waited += CLICK_GAP) {
        if (findVisible(rt::stage(), "btn_play")) press("btn_play");
        headless_.advanceUntil([&] { return view() != nullptr; }, CLICK_GAP);
    }
    waitForScreenAfter(nullptr);
}

void Player::press(std::string_view path) {
    click(aimAt(get(path)));
}

void Player::follow(std::string_view path) {
    // Taken before the press, because the click may already change the screen. Holding the pointer
    // also keeps the old view alive, so a new one cannot turn up at the same address and pass for
    // it.
    const auto old = view();
    press(path);
    waitForScreenAfter(old);
}

void Player::beginMode(Mode mode) {
    follow("btn_play");
    // Choosing a mode stays on the same screen, hence press and not follow. Hard has the value 3
    // and gives "btn_type_3".
    press("btn_type_" + std::to_string(mode));
    follow("btn_play");
}

std::vector<rt::Point> Player::differences(std::string_view picture) const {
    const rt::DisplayObject &first = get("p1"), &second = get("p2");
    std::vector<rt::Point> points;
    for (int number = 1; number <= game::DIFFERENCE_CLIPS; ++number) {
        // Both pictures hold clips with the same numbers. A difference exists while the two clips
        // of a number stand on different frames, and is gone once the frames agree.
        if (clipOf(first, number).currentFrame() != clipOf(second, number).currentFrame()) {
            points.push_back(zoneOf(get(picture), number).center());
        }
    }
    return points;
}

rt::Point Player::emptySpot() const {
    const rt::DisplayObject& picture = get("p1");
    const rt::Rect area = picture.boundsIn(rt::stage());
    // Walks from the centre in steps of 5 across and 2 down until it leaves the picture. Each zone
    // is widened by 1 so that the point found does not sit right on an edge.
    for (rt::Point point = area.center(); area.contains(point); point = point + rt::Point{5, 2}) {
        bool empty = true;
        for (int number = 1; number <= game::DIFFERENCE_CLIPS; ++number) {
            empty = empty && !zoneOf(picture, number).inflated(1).contains(point);
        }
        if (empty) return point;
    }
    throw std::runtime_error("the picture has no empty spot");
}

void Player::click(rt::Point point) {
    // Callers think in stage points, while the pointer takes device points.
    const rt::Point device = rt::stage().deviceMatrix().map(point);
    headless_.input().pointerDown(device);
    headless_.advance(0);
    headless_.input().pointerUp(device);
    headless_.advance(0);
}

void Player::findDifference() {
    headless_.advance(CLICK_GAP);
    const auto points = differences();
    if (points.empty()) throw std::runtime_error("no difference is left");
    // The lowest one: the portal's panel comes down over the top of the stage.
    const rt::Point point = *std::ranges::max_element(points, {}, &rt::Point::y);
    click(point);
    // Found by comparing exact points, so it relies on the picture staying in place between the
    // click and the check.
    waitUntil([&] { return std::ranges::count(differences(), point) == 0; }, "the difference to vanish");
}

void Player::winLevel() {
    const auto level = view();
    // The number is read once and counted down here, since the text field may be gone with the
    // screen after the last find.
    for (int left = std::stoi(textOf("tf_diff")); left > 0; --left) findDifference();
    waitForScreenAfter(level);
}

// The presence of "tf_diff" is what marks a level, so the first screen without it ends the loop.
void Player::winMode() {
    while (findVisible(*view(), "tf_diff")) winLevel();
}

std::shared_ptr<rt::MovieClip> Player::view() const {
    return screenLayer().current_view();
}

std::string Player::textOf(std::string_view field) const {
    return dynamic_cast<rt::TextField&>(get(field)).text();
}

rt::DisplayObject& Player::get(std::string_view path) const {
    if (const auto found = findVisible(rt::stage(), path)) return *found;
    throwNotFound(rt::stage(), path);
}

void Player::waitUntil(const std::function<bool()>& done, const std::string& what) {
    if (!headless_.advanceUntil(done, PATIENCE)) {
        throw std::runtime_error("waited in vain for " + what + " among:\n" + describeTree(rt::stage()));
    }
}

void Player::waitForScreenAfter(const std::shared_ptr<rt::MovieClip>& old) {
    using Model = framework::VerimondFrameworkScreenModel;
    // The order matters at the start: with no view yet, the first half is false and the screen
    // model is not touched. A new view alone is not enough; its model must report RUNNING too.
    waitUntil(
        [&] { return view() != old && screenLayer().current_screen_model()->status() == Model::RUNNING; },
        "the next screen");
}

}  // namespace support
