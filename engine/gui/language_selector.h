#pragma once

#include "engine/skins/skin_item.h"

namespace engine {

/// A row of the game's language flags, with a marker that slides behind the current one. A language whose
/// flag the skin lacks is left out.
class LanguageSelector final : public rt::Sprite {
public:
    static constexpr double GAP = 2;

    /// The first flag stands at `origin`.
    explicit LanguageSelector(const SkinItem& skin, std::string_view markerClass = "SelectedFlagItem",
                              rt::Point origin = {});

    /// The sum of the flags' widths, and the greatest of their heights.
    rt::Point flagsSize() const { return flagsSize_; }

private:
    void moveMarker(double seconds);

    const std::shared_ptr<rt::MovieClip> marker_;
    rt::Point flagsSize_;
    rt::Subscriptions events_;
};

}  // namespace engine
