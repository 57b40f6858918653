/*
 * Finds the compressed image data in a PNG file and works out how many bytes it should inflate to.
 * One walk over the chunks reads the header, which must come first, and gathers the data chunks.
 * The size follows from the header alone, as the sum over the passes of the picture. The final
 * check inflates the data with that size as its limit and turns the resulting error into false.
 */
#include "runtime/data/png_rows.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <span>

#include "runtime/data/compression.h"
#include "runtime/data/error.h"

namespace rt {
namespace {

constexpr std::size_t SIGNATURE_SIZE = 8;
// Each chunk's data comes between its length and type and its check.
constexpr std::size_t CHUNK_FRAME = 12;
constexpr std::size_t HEADER_SIZE = 13;

struct Header {
    std::uint32_t width;
    std::uint32_t height;
    int bitsPerPixel;
    bool interlaced;
};

// Covers the pixels at firstColumn, firstColumn + columnStep and so on, and the rows likewise.
struct Pass {
    std::uint32_t firstColumn, firstRow, columnStep, rowStep;
};

// A picture that is not interlaced is one pass over every pixel; an interlaced one is seven.
constexpr Pass WHOLE{0, 0, 1, 1};
constexpr std::array<Pass, 7> INTERLACED{
    {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};

// By colour type; none where the type is unknown.
constexpr std::array CHANNELS{1, 0, 3, 1, 2, 0, 4};

// Most significant byte first. The caller must pass at least four bytes.
std::uint32_t readNumber(ByteView bytes) {
    std::uint32_t number = 0;
    for (const std::uint8_t byte : bytes.first(4)) number = number << 8 | byte;
    return number;
}

std::optional<Header> readHeader(ByteView data) {
    if (data.size() != HEADER_SIZE) return std::nullopt;
    // data[9] is the colour type and data[8] the bits per channel, so type 6 at 8 bits gives 32
    // bits per pixel.
    const int channels = data[9] < CHANNELS.size() ? CHANNELS[data[9]] : 0;
    if (channels == 0) return std::nullopt;
    return Header{readNumber(data), readNumber(data.subspan(4)), data[8] * channels, data[12] == 1};
}

/// Each row of a pass starts with the byte that names its filter; a pass without columns has no rows.
std::uint64_t filteredSize(const Header& header, const Pass& pass) {
    const auto count = [](std::uint32_t side, std::uint32_t first, std::uint32_t step) -> std::uint64_t {
        return side > first ? (side - first + step - 1) / step : 0;
    };
    const std::uint64_t columns = count(header.width, pass.firstColumn, pass.columnStep);
    const std::uint64_t rows = count(header.height, pass.firstRow, pass.rowStep);
    // Rows are padded to whole bytes: 10 columns of 1 bit take 2 bytes, plus 1 for the filter.
    return columns == 0 ? 0 : rows * (1 + (columns * header.bitsPerPixel + 7) / 8);
}

std::size_t filteredSize(const Header& header) {
    std::uint64_t size = 0;
    for (const Pass& pass : header.interlaced ? std::span<const Pass>(INTERLACED) : std::span(&WHOLE, 1)) {
        size += filteredSize(header, pass);
    }
    // Where size_t has 32 bits, a plain cast would keep the low bits and turn a huge size into a
    // small one.
    return static_cast<std::size_t>(std::min<std::uint64_t>(size, std::numeric_limits<std::size_t>::max()));
}

}  // namespace

std::optional<PngImageData> pngImageData(ByteView png) {
    std::optional<Header> header;
    Bytes compressed;
    for (ByteView rest = png.subspan(std::min(png.size(), SIGNATURE_SIZE)); rest.size() >= CHUNK_FRAME;) {
        const std::uint32_t length = readNumber(rest);
        const std::string_view type = asText(rest.subspan(4, 4));
        // The loop condition keeps this subtraction from wrapping, whereas adding the frame to the
        // length could overflow a 32-bit size.
        if (length > rest.size() - CHUNK_FRAME) return std::nullopt;
        const ByteView data = rest.subspan(8, length);
        rest = rest.subspan(CHUNK_FRAME + length);
        if (!header) {
            header = type == "IHDR" ? readHeader(data) : std::nullopt;
            if (!header) return std::nullopt;
        } else if (type == "IDAT") {
            // The image data is one zlib stream that may be cut between chunks at any byte, so the
            // parts are joined before inflating.
            compressed.insert(compressed.end(), data.begin(), data.end());
        } else if (type == "IEND") {
            break;
        }
    }
    if (!header) return std::nullopt;
    return PngImageData{std::move(compressed), filteredSize(*header)};
}

bool pngDataFitsItsRows(ByteView png) {
    const std::optional<PngImageData> data = pngImageData(png);
    if (!data) return false;
    try {
        // Only the exception matters here; the inflated bytes are dropped.
        decompress(data->compressed, data->rowsSize);
        return true;
    } catch (const Error&) {
        return false;
    }
}

}  // namespace rt
