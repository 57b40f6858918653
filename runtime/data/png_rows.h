#pragma once

#include <optional>

#include "runtime/data/bytes.h"

namespace rt {

/// A PNG file's image data, and the size of the rows that its header declares, which the data may not
/// outgrow.
struct PngImageData {
    Bytes compressed;
    std::size_t rowsSize;
};

/// Nothing when the file's chunks cannot be told apart.
std::optional<PngImageData> pngImageData(ByteView png);

/// Whether the image data of a PNG file is a sound zlib stream that inflates to no more than the rows its
/// header declares. Inflating stops as soon as the data outgrows them, so that a small file never costs the
/// work of a larger picture than it claims to be; ask once the declared size has been found acceptable. False
/// too when its chunks cannot be told apart; whatever else is wrong with the file is left to the decoder.
bool pngDataFitsItsRows(ByteView png);

}  // namespace rt
