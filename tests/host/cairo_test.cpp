/*
 * Tests the Cairo canvas, the lettering and the reading of image files on pictures small or plain
 * enough for the outcome to be known beforehand. The image tests all end in readImageFile(), whose
 * result is empty when it refuses a file. Their input comes from the host's own writers, from
 * libpng directly where a particular layout of rows is wanted, and from inflatingPng() where the
 * inflated size has to be chosen apart from the picture's size.
 */
#include <gmock/gmock.h>
#include <png.h>

#include "host/cairo/cairo_canvas.h"
#include "host/cairo/image_files.h"
#include "host/cairo/lettering.h"
#include "host/native/native_codecs.h"
#include "tests/support/inflating_png.h"

namespace {

using namespace host;
using testing::ElementsAre;

// Every byte is 200, alpha included, so the whole picture is one translucent grey.
Pixels plain(int width, int height) {
    return {width, height, rt::Bytes(static_cast<std::size_t>(width * height * 4), 200)};
}

// colorType and interlace take libpng's constants; bitDepth counts the bits of one channel or,
// with a palette, of one index.
struct PngFormat {
    int width;
    int height;
    int colorType;
    int bitDepth;
    int interlace;
};

/// Through libpng's own writer, which can write every layout of rows, unlike the one that the hosts use.
rt::Bytes writePngAs(const PngFormat& format) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    rt::Bytes file;
    // libpng hands over its output in pieces. png_get_io_ptr() gives back the &file passed here,
    // so the vector grows with each piece.
    png_set_write_fn(
        png, &file,
        [](png_structp writer, png_bytep data, png_size_t size) {
            auto& into = *static_cast<rt::Bytes*>(png_get_io_ptr(writer));
            into.insert(into.end(), data, data + size);
        },
        nullptr);
    png_set_IHDR(png, info, format.width, format.height, format.bitDepth, format.colorType, format.interlace,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    const std::array<png_color, 16> palette{};
    // The palette has to be set before png_write_info() writes the chunks that precede the rows.
    // Its 16 entries cover every index of 4 bits.
    if (format.colorType == PNG_COLOR_TYPE_PALETTE) png_set_PLTE(png, info, palette.data(), palette.size());
    png_write_info(png, info);
    // Rows of up to four channels of 16 bits, filled with a pattern so that no row compresses to nothing.
    std::vector<rt::Bytes> rows(format.height, rt::Bytes(format.width * 8));
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // Byte 5 of row 1 becomes (7 + 15) % 16 = 6. Narrower layouts use just the beginning of a
        // row.
        for (std::size_t at = 0; at < rows[row].size(); ++at) rows[row][at] = (row * 7 + at * 3) % 16;
    }
    std::vector<png_bytep> pointers;
    for (rt::Bytes& row : rows) pointers.push_back(row.data());
    // Takes the whole picture at once, so that libpng goes through the passes of an interlaced
    // layout by itself.
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

TEST(CairoCanvas, KeepsTranslucentPixelsThroughWritingTintingAndReading) {
    CairoCanvas canvas(3, 1);
    // The third pixel has a colour but no opacity, and it comes back as zeros: colour under zero
    // alpha is not kept.
    canvas.writePixels(rt::Bytes{255, 0, 0, 255, 0, 255, 0, 128, 9, 9, 9, 0});
    EXPECT_THAT(canvas.readPixels(), ElementsAre(255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 0, 0));
    // The tint replaces the colour and leaves alpha alone, so 255, 128 and 0 stay as they were.
    canvas.tint({0x0000FF});
    EXPECT_THAT(canvas.readPixels(), ElementsAre(0, 0, 255, 255, 0, 0, 255, 128, 0, 0, 0, 0));
}

TEST(CairoCanvas, AnEnlargedPictureKeepsItsEdge) {
    CairoCanvas source(1, 1);
    source.writePixels(rt::Bytes{255, 0, 0, 255});
    CairoCanvas target(3, 1);
    // The single red pixel now covers two of the three. The second must be fully opaque, not faded
    // by smoothing at the picture's edge, and the third must stay empty.
    target.setTransform(rt::Matrix::scaling(2, 2));
    target.drawCanvas(source, 1);
    EXPECT_THAT(target.readPixels(), ElementsAre(255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 0, 0));
}

TEST(Lettering, WidthsScaleEvenlyAndMissingLettersComeFromTheSecondFace) {
    // Advances rounded to whole pixels at size 7 would not add up to a tenth of those at size 70.
    EXPECT_NEAR(textAdvance("Ёжик Fern", {7}) * 10, textAdvance("Ёжик Fern", {70}), 1e-9);
    // U+E777 is a private use character and stands for a missing letter. Were ♦ missing from both
    // faces too, the two outlines would be the same.
    EXPECT_NE(textOutline("♦", {}, {}).points(), textOutline("\uE777", {}, {}).points());
}

/// A PNG's rows are inflated by the runtime's codecs before they are decoded.
class ImageFiles : public testing::Test {
protected:
    ImageFiles() { installNativeCodecs(); }
};

TEST_F(ImageFiles, ReadsWhatItWritesAndRefusesItCutShort) {
    for (rt::Bytes file : {writePng(plain(40, 30)), writeJpeg(plain(40, 30), 90)}) {
        const auto read = readImageFile(file);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->width, 40);
        EXPECT_EQ(read->height, 30);
        // JPEG is lossy, so 198 to 202 are accepted.
        EXPECT_NEAR(read->rgba[0], 200, 2);
        // Shortens the file by 20 bytes at a time, so that the cuts fall all along it, and each
        // shorter piece must be refused.
        while (file.size() > 20) {
            file.resize(file.size() - 20);
            EXPECT_FALSE(readImageFile(file)) << file.size();
        }
    }
}

TEST_F(ImageFiles, ReadsEveryLayoutOfRows) {
    for (const int interlace : {PNG_INTERLACE_NONE, PNG_INTERLACE_ADAM7}) {
        // Rows of 13 pixels at one bit end inside a byte. The two smaller sizes leave some of
        // Adam7's seven passes without pixels.
        for (const auto& [width, height] : {std::pair(13, 7), std::pair(1, 1), std::pair(5, 2)}) {
            for (const auto& [colorType, bitDepth] : {std::pair(PNG_COLOR_TYPE_GRAY, 1),
                                                      {PNG_COLOR_TYPE_GRAY, 16},
                                                      {PNG_COLOR_TYPE_PALETTE, 4},
                                                      {PNG_COLOR_TYPE_RGB, 8},
                                                      {PNG_COLOR_TYPE_GRAY_ALPHA, 8},
                                                      {PNG_COLOR_TYPE_RGBA, 16}}) {
                const auto read = readImageFile(writePngAs({width, height, colorType, bitDepth, interlace}));
                EXPECT_TRUE(read && read->width == width && read->height == height)
                    << width << "x" << height << " of colour type " << colorType << " in " << bitDepth
                    << " bits, interlaced " << interlace;
            }
        }
    }
}

TEST_F(ImageFiles, RefusesDataBeyondItsRowsWithoutInflatingIt) {
    using support::inflatingPng;
    using support::rowsSize;
    // The header says 516 by 330 throughout and only the inflated size changes: exactly the rows
    // are accepted, and a single byte more is refused.
    EXPECT_TRUE(readImageFile(inflatingPng(516, 330, rowsSize(516, 330))));
    EXPECT_FALSE(readImageFile(inflatingPng(516, 330, rowsSize(516, 330) + 1)));
    EXPECT_FALSE(readImageFile(inflatingPng(516, 330, rowsSize(4096, 4096))));
    // 7 GiB, at more than a thousand bytes for one.
    EXPECT_FALSE(readImageFile(inflatingPng(516, 330, std::uint64_t{7} << 30)));
}

TEST_F(ImageFiles, RefusesPicturesLargerThanACanvas) {
    // One pixel over the limit in width but a single row high, which keeps the test's data small.
    const Pixels wide = plain(rt::Graphics::MAX_SIDE + 1, 1);
    EXPECT_FALSE(readImageFile(writePng(wide)));
    EXPECT_FALSE(readImageFile(writeJpeg(wide, 50)));
}

}  // namespace
