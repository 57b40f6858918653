#pragma once

#include "runtime/data/bytes.h"

namespace rt {

/// Whether the image data of a PNG file is a sound zlib stream that inflates to no more than the rows its
/// header declares. Inflating stops as soon as the data outgrows them, so that a small file never costs the
/// work of a larger picture than it claims to be; ask once the declared size has been found acceptable. False
/// too when its chunks cannot be told apart; whatever else is wrong with the file is left to the decoder.
bool pngDataFitsItsRows(ByteView png);

}  // namespace rt
