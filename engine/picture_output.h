#pragma once

#include "runtime/display/bitmap.h"

namespace engine {

/// The size of the bitmap that holds that area at that scale.
rt::Point captureSize(rt::Point area, double scale = 1);

/// That area of the picture, from its own origin, on black. Throws `rt::Error` for a size that does not fit.
std::shared_ptr<rt::BitmapData> capturePicture(const rt::DisplayObject& picture, rt::Point area,
                                               double scale = 1);

/// To the picture roll when installed, else through the browser's save dialog, whose failure throws
/// `rt::Error`.
void savePicture(const rt::BitmapData& picture);

/// Prints that area of the picture, turned and scaled to fill one page.
void printPicture(const rt::DisplayObject& picture, rt::Point area);

}  // namespace engine
