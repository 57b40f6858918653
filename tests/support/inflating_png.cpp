#include "tests/support/inflating_png.h"

#include <zlib.h>

#include <string_view>

namespace support {
namespace {

constexpr std::uint64_t PIECE = 1 << 20;

/// Raw deflate of that many zeros. Each piece is compressed afresh and a full flush leaves it on a byte's
/// edge, so equal pieces are equal bytes and the pieces follow one another as one stream.
rt::Bytes deflatedZeros(std::uint64_t count, int flush) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY);
    const rt::Bytes zeros(count);
    rt::Bytes deflated(deflateBound(&stream, count) + 16);
    stream.next_in = const_cast<Bytef*>(zeros.data());
    stream.avail_in = static_cast<uInt>(count);
    stream.next_out = deflated.data();
    stream.avail_out = static_cast<uInt>(deflated.size());
    deflate(&stream, flush);
    deflated.resize(deflated.size() - stream.avail_out);
    deflateEnd(&stream);
    return deflated;
}

void appendNumber(rt::Bytes& bytes, std::uint32_t number) {
    for (const int shift : {24, 16, 8, 0}) bytes.push_back(static_cast<std::uint8_t>(number >> shift));
}

void appendChunk(rt::Bytes& png, std::string_view type, const rt::Bytes& data) {
    appendNumber(png, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = png.size();
    png.insert(png.end(), type.begin(), type.end());
    png.insert(png.end(), data.begin(), data.end());
    appendNumber(png, static_cast<std::uint32_t>(crc32(0, png.data() + start, png.size() - start)));
}

}  // namespace

rt::Bytes inflatingPng(int width, int height, std::uint64_t inflatedSize) {
    rt::Bytes header;
    appendNumber(header, static_cast<std::uint32_t>(width));
    appendNumber(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});

    rt::Bytes zlib{0x78, 0xDA};
    const rt::Bytes piece = deflatedZeros(PIECE, Z_FULL_FLUSH);
    for (std::uint64_t count = inflatedSize / PIECE; count > 0; --count) {
        zlib.insert(zlib.end(), piece.begin(), piece.end());
    }
    const rt::Bytes last = deflatedZeros(inflatedSize % PIECE, Z_FINISH);
    zlib.insert(zlib.end(), last.begin(), last.end());
    // Adding zeros leaves the checksum's low sum at 1, and adds 1 to its high sum for each.
    appendNumber(zlib, static_cast<std::uint32_t>(inflatedSize % 65521 << 16 | 1));

    rt::Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", zlib);
    appendChunk(png, "IEND", {});
    return png;
}

std::uint64_t rowsSize(int width, int height) {
    return static_cast<std::uint64_t>(height) * (1 + std::uint64_t{4} * static_cast<std::uint64_t>(width));
}

}  // namespace support
