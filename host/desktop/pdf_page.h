#pragma once

#include <filesystem>

#include "runtime/platform/shell.h"

namespace host {

/// A4, with margins of half an inch.
inline constexpr rt::Paper PDF_PAPER{595, 842, 523, 770};

/// One page, with the picture at that size in points. Throws `rt::Error`.
void writePdfPage(const std::filesystem::path& file, const rt::Canvas& picture, double width, double height);

}  // namespace host
