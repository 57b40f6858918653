#pragma once

#include <optional>

#include "runtime/data/bytes.h"

namespace host {

/// As `rt::Canvas::readPixels` gives them.
struct Pixels {
    int width = 0;
    int height = 0;
    rt::Bytes rgba{};
};

/// PNG or JPEG. Nothing when it is malformed, when its header declares more than a canvas can hold, or when
/// its data holds more than the rows that its header declares.
std::optional<Pixels> readImageFile(rt::ByteView file);

/// Both throw `rt::Error`.
rt::Bytes writePng(const Pixels& pixels);
rt::Bytes writeJpeg(const Pixels& pixels, int quality);

}  // namespace host
