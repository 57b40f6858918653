/*
 * Reads and writes PNG with libpng and JPEG with TurboJPEG, with tightly packed RGBA rows on the
 * program's side. Reading gives nothing for a file that is unknown, broken or too large, whereas a
 * failed encoding throws. Sizes are checked between reading the header and decoding, so the pixel
 * buffer is never larger than the limits allow.
 */
#include "host/cairo/image_files.h"

#include <png.h>
#include <turbojpeg.h>

#include <algorithm>

#include "runtime/data/error.h"
#include "runtime/data/png_rows.h"
#include "runtime/platform/canvas.h"

namespace host {

namespace {

using JpegCoder = std::unique_ptr<void, decltype(&tjDestroy)>;

// libpng wants the struct zeroed with its version set. The destructor frees its inner state on
// every way out, and copying is barred because two copies would free the same state.
struct PngImage : png_image {
    PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
    ~PngImage() { png_image_free(this); }
};

// The sides come in as 64-bit numbers, so that their product cannot overflow before it is
// compared.
std::optional<Pixels> allocate(std::int64_t width, std::int64_t height) {
    if (std::min(width, height) < 1 || std::max(width, height) > rt::Graphics::MAX_SIDE ||
        width * height > rt::Graphics::MAX_PIXELS) {
        return std::nullopt;
    }
    return Pixels{static_cast<int>(width), static_cast<int>(height),
                  rt::Bytes(static_cast<std::size_t>(width * height * 4))};
}

std::optional<Pixels> readPng(rt::ByteView file) {
    PngImage image;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return std::nullopt;
    auto pixels = allocate(image.width, image.height);
    // Set only after the header is read, as that fills in the file's own format. It makes libpng
    // convert any kind of PNG to RGBA.
    image.format = PNG_FORMAT_RGBA;
    // libpng would inflate whatever follows the last row.
    if (!pixels || !rt::pngDataFitsItsRows(file) ||
        !png_image_finish_read(&image, nullptr, pixels->rgba.data(), 0, nullptr)) {
        return std::nullopt;
    }
    return pixels;
}

std::optional<Pixels> readJpeg(rt::ByteView file) {
    const JpegCoder coder(tjInitDecompress(), tjDestroy);
    int width = 0;
    int height = 0;
    int sampling = 0;
    int colorSpace = 0;
    if (tjDecompressHeader3(coder.get(), file.data(), file.size(), &width, &height, &sampling, &colorSpace)) {
        return std::nullopt;
    }
    auto pixels = allocate(width, height);
    // The 0 stands for rows without padding. A mere warning, as for a file cut short, counts as
    // failure, and the number of progressive scans is limited.
    if (!pixels || tjDecompress2(coder.get(), file.data(), file.size(), pixels->rgba.data(), width, 0, height,
                                 TJPF_RGBA, TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS)) {
        return std::nullopt;
    }
    return pixels;
}

}  // namespace

// The leading bytes decide, whatever the file was called.
std::optional<Pixels> readImageFile(rt::ByteView file) {
    if (rt::asText(file).starts_with("\x89PNG")) return readPng(file);
    if (rt::asText(file).starts_with("\xFF\xD8")) return readJpeg(file);
    return std::nullopt;
}

rt::Bytes writePng(const Pixels& pixels) {
    PngImage image;
    image.width = static_cast<png_uint_32>(pixels.width);
    image.height = static_cast<png_uint_32>(pixels.height);
    image.format = PNG_FORMAT_RGBA;
    // An upper bound to begin with; the write puts the true length into `size`, and the file is
    // cut to it.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    rt::Bytes file(size);
    if (!png_image_write_to_memory(&image, file.data(), &size, 0, pixels.rgba.data(), 0, nullptr)) {
        throw rt::Error(std::string("the picture could not be encoded: ") + image.message);
    }
    file.resize(size);
    return file;
}

rt::Bytes writeJpeg(const Pixels& pixels, int quality) {
    const JpegCoder coder(tjInitCompress(), tjDestroy);
    unsigned long size = tjBufSize(pixels.width, pixels.height, TJSAMP_420);
    rt::Bytes file(size);
    std::uint8_t* out = file.data();
    // The library must stay within the buffer that `file` owns, which `tjBufSize` made large
    // enough for the worst case. A quality of 0 becomes 1 and 250 becomes 100. Alpha is lost, as
    // JPEG has none.
    if (tjCompress2(coder.get(), pixels.rgba.data(), pixels.width, 0, pixels.height, TJPF_RGBA, &out, &size,
                    TJSAMP_420, std::clamp(quality, 1, 100), TJFLAG_NOREALLOC)) {
        throw rt::Error(std::string("the picture could not be encoded: ") + tjGetErrorStr2(coder.get()));
    }
    file.resize(size);
    return file;
}

}  // namespace host
