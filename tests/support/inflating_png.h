#pragma once

#include <cstdint>

#include "runtime/data/bytes.h"

namespace support {

/// A PNG file whose header declares `width`×`height` pixels of RGBA and whose image data inflates to
/// `inflatedSize` zeros: rows without a filter of transparent black, as many as fit and perhaps far more than
/// the header declares. Made in a moment however large it inflates.
rt::Bytes inflatingPng(int width, int height, std::uint64_t inflatedSize);

/// The size of the image data that the header of `inflatingPng` declares.
std::uint64_t rowsSize(int width, int height);

}  // namespace support
