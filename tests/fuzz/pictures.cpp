/*
 * Feeds the same bytes to two picture readers: the first must give four bytes for each pixel, the
 * second goes on to a thumbnail written as PNG.
 */
#include "host/cairo/image_files.h"
#include "portal/picture.h"
#include "tests/fuzz/targets.h"

namespace fuzz {

void pictures(rt::ByteView input) {
    const auto read = host::readImageFile(input);
    require(!read || read->rgba.size() == static_cast<std::size_t>(read->width) * read->height * 4,
            "a picture read has the pixels of its size");
    if (const auto picture = portal::Picture::fromPng(input, {1, 1}, {640, 480})) {
        picture->thumbnail(portal::SMALL_AVATAR).toPng();
    }
}

}  // namespace fuzz
