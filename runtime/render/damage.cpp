/*
 * Compares two frames item by item and gathers the visible areas of the items that do not pair up.
 * Each area goes through addDamage, which keeps the rectangles apart from one another and few in
 * number.
 */
#include <algorithm>

#include "runtime/render/display_list.h"

namespace rt {
namespace {

constexpr std::size_t MAX_RECTANGLES = 8;

void addDamage(std::vector<Rect>& damage, Rect added) {
    const auto touches = [&](const Rect& rect) { return !rect.intersected(added).empty(); };
    // Starts over after each union, as the grown rectangle may touch one it was clear of before.
    for (auto other = std::find_if(damage.begin(), damage.end(), touches); other != damage.end();
         other = std::find_if(damage.begin(), damage.end(), touches)) {
        added = added.united(*other);
        damage.erase(other);
    }
    damage.push_back(added);
    if (damage.size() <= MAX_RECTANGLES) return;
    for (const Rect& rect : damage) added = added.united(rect);
    damage = {added};
}

}  // namespace

std::vector<Rect> damageBetween(const DisplayList& before, const DisplayList& after) {
    // Items that appear in both lists, in the same order, need no painting; every other item does.
    std::vector<Rect> damage;
    auto unmatched = before.begin();
    for (const auto& item : after) {
        // The search never goes back: with A B C before and B A C after, B and C pair up, and A is
        // painted at both its places.
        const auto match =
            std::find_if(unmatched, before.end(), [&](const auto& old) { return old.looksLike(item); });
        if (match == before.end()) {
            addDamage(damage, item.visible);
            continue;
        }
        for (; unmatched != match; ++unmatched) addDamage(damage, unmatched->visible);
        ++unmatched;
    }
    for (; unmatched != before.end(); ++unmatched) addDamage(damage, unmatched->visible);
    return damage;
}

}  // namespace rt
