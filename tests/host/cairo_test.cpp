#include <gmock/gmock.h>

#include "host/cairo/cairo_canvas.h"
#include "host/cairo/image_files.h"
#include "host/cairo/lettering.h"

namespace {

using namespace host;
using testing::ElementsAre;

Pixels plain(int width, int height) {
    return {width, height, rt::Bytes(static_cast<std::size_t>(width * height * 4), 200)};
}

TEST(CairoCanvas, KeepsTranslucentPixelsThroughWritingTintingAndReading) {
    CairoCanvas canvas(3, 1);
    canvas.writePixels(rt::Bytes{255, 0, 0, 255, 0, 255, 0, 128, 9, 9, 9, 0});
    EXPECT_THAT(canvas.readPixels(), ElementsAre(255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 0, 0));
    canvas.tint({0x0000FF});
    EXPECT_THAT(canvas.readPixels(), ElementsAre(0, 0, 255, 255, 0, 0, 255, 128, 0, 0, 0, 0));
}

TEST(CairoCanvas, AnEnlargedPictureKeepsItsEdge) {
    CairoCanvas source(1, 1);
    source.writePixels(rt::Bytes{255, 0, 0, 255});
    CairoCanvas target(3, 1);
    target.setTransform(rt::Matrix::scaling(2, 2));
    target.drawCanvas(source, 1);
    EXPECT_THAT(target.readPixels(), ElementsAre(255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 0, 0));
}

TEST(Lettering, WidthsScaleEvenlyAndMissingLettersComeFromTheSecondFace) {
    EXPECT_NEAR(textAdvance("Ёжик Fern", {7}) * 10, textAdvance("Ёжик Fern", {70}), 1e-9);
    EXPECT_NE(textOutline("♦", {}, {}).points(), textOutline("\uE777", {}, {}).points());
}

TEST(ImageFiles, ReadsWhatItWritesAndRefusesItCutShort) {
    for (rt::Bytes file : {writePng(plain(40, 30)), writeJpeg(plain(40, 30), 90)}) {
        const auto read = readImageFile(file);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->width, 40);
        EXPECT_EQ(read->height, 30);
        EXPECT_NEAR(read->rgba[0], 200, 2);
        while (file.size() > 20) {
            file.resize(file.size() - 20);
            EXPECT_FALSE(readImageFile(file)) << file.size();
        }
    }
}

TEST(ImageFiles, RefusesPicturesLargerThanACanvas) {
    const Pixels wide = plain(rt::Graphics::MAX_SIDE + 1, 1);
    EXPECT_FALSE(readImageFile(writePng(wide)));
    EXPECT_FALSE(readImageFile(writeJpeg(wide, 50)));
}

}  // namespace
