/*
 * Builds a level out of one graphic and keeps track of which differences are left. The build finds
 * the two pictures, caches their still parts and deals a variant to every pair of clips; the pairs
 * dealt as differences go into active_. A click that finds one takes it out of active_, while a
 * hint only reads the list. Both draw their markers through the same private method.
 */
#include "game/model/level/level_pictures.h"

#include <algorithm>

#include "game/model/level/difference_clips.h"
#include "game/model/services.h"
#include "runtime/platform/host.h"

namespace game {
namespace {

bool nameHolds(const rt::DisplayObject& object, std::string_view text) {
    return object.name().find(text) != std::string::npos;
}

// Names decide what is cached, and any "d" in a name counts: a child called "shadow" is not cached
// itself, and if it is a movie clip its own children are looked at instead. The first child is
// skipped at both levels, and so are click zones.
void cacheStaticParts(const rt::Sprite& picture) {
    for (std::size_t i = 1; i < picture.children().size(); ++i) {
        rt::DisplayObject& child = *picture.children()[i];
        if (!nameHolds(child, "d")) {
            api::VerimondApi::cache(child);
        } else if (const auto* clip = dynamic_cast<rt::MovieClip*>(&child)) {
            for (std::size_t j = 1; j < clip->children().size(); ++j) {
                if (!nameHolds(*clip->children()[j], "hint")) api::VerimondApi::cache(*clip->children()[j]);
            }
        }
    }
}

std::vector<Pair> shuffledPairs(const Pair& pictures, const std::string& asset) {
    std::vector<Pair> pairs;
    for (int number = 1; number <= DIFFERENCE_CLIPS; ++number) {
        // If the first picture lacks the clip, the second is not searched, so one number gives one
        // report at most. A pair without both twins is left out, and the list is then shorter than
        // ten.
        const auto first = findDifference(*pictures[0], number, asset);
        const auto second = first ? findDifference(*pictures[1], number, asset) : nullptr;
        if (!second) continue;
        // Each pair goes in at a random place, either end included, so the numbers of the clips
        // don't decide which of them will differ.
        pairs.insert(pairs.begin() + rt::randomInt(0, static_cast<int>(pairs.size())), {first, second});
    }
    return pairs;
}

void makeEqual(const Pair& pair) {
    // The frame is drawn from the first clip's range alone, so its twin needs at least as many
    // frames.
    const int frame = randomVariant(*pair[0]);
    for (const auto& clip : pair) showVariant(*clip, frame);
}

void makeDifferent(const Pair& pair, const std::string& asset) {
    makeEqual(pair);
    // A single frame leaves no other variant to draw, and the loop further down would never end.
    if (pair[0]->totalFrames() == 1) {
        reportError("Error. " + asset + ": " + pair[0]->name() +
                    " has 1 differnce. В отличии должно быть больше одного кадра.");
        for (const auto& clip : pair) clip->setAlpha(0.5);
        return;
    }
    // The first clip keeps its frame and only the twin moves on. With three frames and both clips
    // on 2, the draw repeats until it gives 1 or 3.
    int other = pair[0]->currentFrame();
    while (other == pair[0]->currentFrame()) other = randomVariant(*pair[0]);
    showVariant(*pair[1], other);
}

}  // namespace

std::unique_ptr<LevelPictures> LevelPictures::build(const std::string& asset, int differences,
                                                    rt::Sprite& container) {
    const auto level = createGraphic(asset);
    const Pair pictures{level->getChildByName<rt::MovieClip>("p1"),
                        level->getChildByName<rt::MovieClip>("p2")};
    // Checked before the container is touched, so a failed build adds nothing to it.
    if (!pictures[0] || !pictures[1]) {
        reportError("Error. p1 or p2 is not exist in " + asset +
                    ". В уровне должны быть картинки под именем p1 и p2");
        return nullptr;
    }
    container.addChild(level);
    for (const auto& picture : pictures) cacheStaticParts(*picture);
    auto built = std::make_unique<LevelPictures>(pictures);
    built->dealVariants(asset, differences);
    return built;
}

void LevelPictures::dealVariants(const std::string& asset, int differences) {
    for (const Pair& pair : shuffledPairs(pictures_, asset)) {
        // The list is already shuffled, so its head is a random choice: with 10 pairs and 7
        // differences, the first 7 differ and the last 3 match. With fewer pairs than differences,
        // every pair becomes one.
        if (std::ssize(active_) < differences) {
            makeDifferent(pair, asset);
            active_.push_back(pair);
        } else {
            makeEqual(pair);
        }
    }
}

std::optional<Pair> LevelPictures::takeDifferenceAt(rt::Point point) {
    const auto found = std::find_if(active_.begin(), active_.end(), [&](const Pair& pair) {
        // The point is tried at the same place in both pictures, because a thing may show in only
        // one of them. A hit in either counts, whichever was clicked. The zones are tested in
        // stage coordinates, hence the conversion.
        return clickZone(*pair[0]).hitTestPoint(pictures_[0]->localToGlobal(point)) ||
               clickZone(*pair[1]).hitTestPoint(pictures_[1]->localToGlobal(point));
    });
    if (found == active_.end()) return std::nullopt;
    // Copied before the erase, which makes the iterator invalid.
    const Pair pair = *found;
    active_.erase(found);
    return pair;
}

void LevelPictures::mark(std::string_view symbol, rt::Point point) {
    for (const auto& picture : pictures_) mark(symbol, point, *picture);
}

bool LevelPictures::markAnyDifference(std::string_view symbol) {
    if (active_.empty()) return false;
    // The pair stays in active_, so it can still be found, and a later hint may mark it again.
    const Pair& pair = *(active_.begin() + rt::randomInt(0, static_cast<int>(active_.size()) - 1));
    for (std::size_t side = 0; side < 2; ++side) {
        // A thing that is gone from this picture has no bounds, so its twin gives the place.
        const rt::MovieClip& clip = *pair[pair[side]->width() > 0 ? side : 1 - side];
        mark(symbol, clip.boundsInParent().center(), *pictures_[side]);
    }
    return true;
}

void LevelPictures::mark(std::string_view symbol, rt::Point point, rt::Sprite& picture) {
    const auto marker = createGraphic(symbol);
    marker->setPosition(point.x, point.y);
    picture.addChild(marker);
    // A deque that grows at its end leaves its elements where they are, which DiffIndicator needs.
    markers_.emplace_back(marker);
}

}  // namespace game
