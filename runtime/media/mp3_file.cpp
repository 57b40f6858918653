/*
 * Works out from the first frame alone how many samples an MP3 file holds, without decoding any.
 * It steps over a leading ID3 tag, reads version and sample rate from the frame header, then the
 * frame count from the info tag and the added delay and padding from the encoder's part of that
 * tag. The offset of each part rests on what was read before it, so the stages must keep their
 * order.
 */
#include "runtime/media/mp3_file.h"

#include <array>

#include "runtime/data/error.h"

namespace rt {
namespace {

/// By version bits: MPEG 2.5, none, MPEG 2, MPEG 1.
constexpr std::array<std::array<int, 3>, 4> RATES{
    {{11025, 12000, 8000}, {}, {22050, 24000, 16000}, {44100, 48000, 32000}}};
constexpr int MPEG_1 = 3;
constexpr int LAYER_3 = 1;
constexpr int MONO = 3;
/// Every decoder of this layer is this many samples late, and the info tag's delay leaves it out.
constexpr std::size_t DECODER_DELAY = 529;

std::uint32_t bigEndian(ByteView bytes, std::size_t offset, std::size_t length) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < length; ++i) value = value << 8 | bytes[offset + i];
    return value;
}

/// Tags that other tools put before the first frame.
std::size_t id3Size(ByteView file) {
    if (file.size() < 10 || asText(file.first(3)) != "ID3") return 0;
    std::size_t size = 0;
    // Each size byte carries seven bits: 0, 0, 2, 1 make 2 * 128 + 1 = 257. The ten-byte header is
    // not counted in that, so 267 bytes are skipped.
    for (std::size_t i = 6; i < 10; ++i) size = size << 7 | (file[i] & 0x7F);
    const bool footer = (file[5] & 0x10) != 0;
    return 10 + size + (footer ? 10 : 0);
}

}  // namespace

std::shared_ptr<const Samples> readMp3(std::string name, ByteView file, std::shared_ptr<const void> owner) {
    const std::size_t start = id3Size(file);
    if (start + 4 > file.size() || file[start] != 0xFF || (file[start + 1] & 0xE0) != 0xE0) {
        throw Error(name + " is not an MP3 file");
    }
    const ByteView frame = file.subspan(start);
    const int version = frame[1] >> 3 & 3;
    const int rateIndex = frame[2] >> 2 & 3;
    if ((frame[1] >> 1 & 3) != LAYER_3 || version == 1 || rateIndex == 3)
        throw Error(name + " is not an MP3 file");
    if ((frame[3] >> 6 & 3) != MONO) throw Error(name + " is not mono");

    const bool checksum = (frame[1] & 1) == 0;
    // The tag follows the frame's side information, which for mono takes 17 bytes in MPEG 1 and 9
    // otherwise; other channel modes, refused above, would put it elsewhere. MPEG 1 without a
    // checksum gives 4 + 17 = 21.
    const std::size_t tag = 4 + (checksum ? 2 : 0) + (version == MPEG_1 ? 17 : 9);
    const auto has = [&](std::size_t at, std::size_t length) { return at + length <= frame.size(); };
    if (!has(tag, 8) ||
        (asText(frame.subspan(tag, 4)) != "Info" && asText(frame.subspan(tag, 4)) != "Xing")) {
        throw Error(name + " has no info tag, so its length is unknown");
    }
    const std::uint32_t fields = bigEndian(frame, tag + 4, 4);
    if ((fields & 1) == 0) throw Error(name + " has no info tag, so its length is unknown");
    const std::size_t frames = bigEndian(frame, tag + 8, 4);
    // Byte count, table of contents, quality.
    const std::size_t encoder =
        tag + 12 + ((fields & 2) != 0 ? 4 : 0) + ((fields & 4) != 0 ? 100 : 0) + ((fields & 8) != 0 ? 4 : 0);
    if (!has(encoder, 24) || asText(frame.subspan(encoder, 4)) != "LAME") {
        throw Error(name + " does not say how much its encoder added");
    }
    // Two 12-bit numbers share three bytes: 0x24, 0x03, 0xE8 give a delay of 0x240 = 576 and a
    // padding of 0x3E8 = 1000.
    const std::size_t delay = frame[encoder + 21] << 4 | frame[encoder + 22] >> 4;
    const std::size_t padding = (frame[encoder + 22] & 0xF) << 8 | frame[encoder + 23];
    const std::size_t total = frames * (version == MPEG_1 ? 1152 : 576);
    // These counts are unsigned, so without this check the subtraction below could wrap around.
    if (total <= delay + padding) throw Error(name + " holds no samples");

    auto samples = std::make_shared<Samples>();
    samples->name = std::move(name);
    samples->rate = RATES.at(static_cast<std::size_t>(version)).at(static_cast<std::size_t>(rateIndex));
    samples->count = total - delay - padding;
    // The decoder's lateness uses up part of the padding: of 1000 samples 471 remain, of 529 or
    // fewer none.
    samples->padding = padding > DECODER_DELAY ? padding - DECODER_DELAY : 0;
    samples->file = file;
    samples->owner = std::move(owner);
    return samples;
}

}  // namespace rt
