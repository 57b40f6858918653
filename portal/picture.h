#pragma once

#include <array>
#include <optional>
#include <string>

#include "runtime/data/bytes.h"

namespace portal {

struct PictureSize {
    int width = 0;
    int height = 0;

    /// "40x40"
    std::string text() const { return std::to_string(width) + "x" + std::to_string(height); }
};

inline constexpr PictureSize SMALL_AVATAR{40, 40};
inline constexpr PictureSize SQUARE_AVATAR{160, 160};
inline constexpr PictureSize TALL_AVATAR{160, 280};
inline constexpr std::array AVATAR_SIZES{SMALL_AVATAR, SQUARE_AVATAR, TALL_AVATAR};

/// The name of the avatar's picture of that size.
inline std::string avatarPicture(const std::string& avatar, PictureSize size) {
    return avatar + "-" + size.text() + ".png";
}

/// The pixels of an uploaded picture.
class Picture {
public:
    /// Nothing unless the bytes are a sound PNG file of a size between those, inclusive, whose data holds no
    /// more than its rows. The size is checked before any pixel is decoded, and the data before the pixels.
    static std::optional<Picture> fromPng(rt::ByteView png, PictureSize smallest, PictureSize largest);

    /// The middle of the picture, scaled so that it just covers the size.
    Picture thumbnail(PictureSize size) const;
    rt::Bytes toPng() const;

private:
    explicit Picture(PictureSize size);

    PictureSize size_;
    rt::Bytes rgba_;
};

}  // namespace portal
