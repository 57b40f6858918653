/*
 * Decodes an uploaded PNG into RGBA bytes, makes thumbnails by averaging blocks of source pixels,
 * and encodes pictures as PNG again. The pixels lie row by row without padding, four bytes each,
 * and the decoding, scaling and encoding all rely on that. The size limits are checked against the
 * header before the pixel buffer is allocated.
 */
#include "portal/picture.h"

#include <png.h>

#include <algorithm>

#include "runtime/data/error.h"
#include "runtime/data/png_rows.h"

namespace portal {

namespace {

constexpr int CHANNELS = 4;

/// Which rows or columns of the source make up one of the thumbnail.
struct Span {
    int first;
    int end;
};

// Centres the used part of the source. Taking 40 from 200 columns with a step of 2.5 starts at
// (200 - 100) / 2 = 50, so index 0 covers 50 to 51 and index 1 covers 52 to 54. The clamps keep at
// least one pixel in a span, even with a step under 1, so thumbnail never divides by zero.
Span sourceSpan(int index, int count, int sourceCount, double step) {
    const double start = (sourceCount - count * step) / 2 + index * step;
    const int first = std::clamp(static_cast<int>(start), 0, sourceCount - 1);
    return {first, std::clamp(static_cast<int>(start + step), first + 1, sourceCount)};
}

}  // namespace

Picture::Picture(PictureSize size) : size_(size), rgba_(size.width * size.height * CHANNELS) {}

std::optional<Picture> Picture::fromPng(rt::ByteView png, PictureSize smallest, PictureSize largest) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // This reads the header only.
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return std::nullopt;
    const auto within = [](png_uint_32 side, int least, int most) {
        return side >= static_cast<png_uint_32>(least) && side <= static_cast<png_uint_32>(most);
    };
    if (!within(image.width, smallest.width, largest.width) ||
        !within(image.height, smallest.height, largest.height) || !rt::pngDataFitsItsRows(png)) {
        // The begun read holds memory until it is freed; png_image_finish_read below frees it by
        // itself.
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    Picture picture({static_cast<int>(image.width), static_cast<int>(image.height)});
    if (!png_image_finish_read(&image, nullptr, picture.rgba_.data(), 0, nullptr)) return std::nullopt;
    return picture;
}

Picture Picture::thumbnail(PictureSize size) const {
    // The smaller ratio keeps the cut inside the source both ways: 200x100 to 40x40 gives min(5,
    // 2.5) = 2.5, and the sides are cropped.
    const double step = std::min(1.0 * size_.width / size.width, 1.0 * size_.height / size.height);
    Picture result(size);
    auto target = result.rgba_.begin();
    for (int y = 0; y < size.height; ++y) {
        const Span rows = sourceSpan(y, size.height, size_.height, step);
        for (int x = 0; x < size.width; ++x) {
            const Span columns = sourceSpan(x, size.width, size_.width, step);
            std::array<int, CHANNELS> sums{};
            for (int row = rows.first; row < rows.end; ++row) {
                for (int at = columns.first * CHANNELS; at < columns.end * CHANNELS; ++at) {
                    sums[at % CHANNELS] += rgba_[row * size_.width * CHANNELS + at];
                }
            }
            const int count = (rows.end - rows.first) * (columns.end - columns.first);
            for (const int sum : sums) *target++ = static_cast<std::uint8_t>(sum / count);
        }
    }
    return result;
}

rt::Bytes Picture::toPng() const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = size_.width;
    image.height = size_.height;
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(image);
    rt::Bytes png(length);
    if (!png_image_write_to_memory(&image, png.data(), &length, 0, rgba_.data(), 0, nullptr)) {
        throw rt::Error(image.message);
    }
    // The first length was an upper bound; the write replaced it with the real one.
    png.resize(length);
    return png;
}

}  // namespace portal
