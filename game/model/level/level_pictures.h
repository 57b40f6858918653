#pragma once

#include <array>
#include <deque>

#include "game/model/level/diff_indicator.h"

namespace game {

/// A thing of the first picture and its twin of the second.
using Pair = std::array<std::shared_ptr<rt::MovieClip>, 2>;

/// The two pictures of a level, with the differences that are still to be found and the markers on them.
/// Points are in a picture's own coordinates, which mean the same place in both.
class LevelPictures {
public:
    /// Puts the level into the container with that many of its clips made to differ. A level that lacks a
    /// picture is reported, and gives null.
    static std::unique_ptr<LevelPictures> build(const std::string& asset, int differences,
                                                rt::Sprite& container);

    explicit LevelPictures(Pair pictures) : pictures_(std::move(pictures)) {}

    const Pair& pictures() const { return pictures_; }
    /// One above the other, not side by side.
    bool stacked() const { return pictures_[0]->width() > pictures_[0]->height(); }

    /// The difference at that point, which from then on counts as found.
    std::optional<Pair> takeDifferenceAt(rt::Point point);
    /// Plays that symbol once in each picture.
    void mark(std::string_view symbol, rt::Point point);
    /// Marks one of the differences; false when none is left.
    bool markAnyDifference(std::string_view symbol);

private:
    void dealVariants(const std::string& asset, int differences);
    void mark(std::string_view symbol, rt::Point point, rt::Sprite& picture);

    Pair pictures_;
    std::vector<Pair> active_;
    std::deque<DiffIndicator> markers_;
};

}  // namespace game
