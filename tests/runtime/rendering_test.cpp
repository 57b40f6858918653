/*
 * Paints a headless stage and reads the pixels back, to check when frames are painted and what
 * they show. Most tests add boxes to the stage, change them and compare the result with a known
 * colour, with a full repaint or with an earlier picture. Some also compare the running counts of
 * frames or raster bytes before and after, to show that a picture came without new work. The last
 * one leaves the stage's own painting aside and passes flattened items to a compositor directly.
 */
#include "runtime/display/bitmap.h"
#include "runtime/render/compositor.h"
#include "runtime/render/shown_frame.h"
#include "tests/runtime/display_test.h"

using namespace rt;

using Rendering = support::DisplayTest;

TEST_F(Rendering, AnUnchangedStagePaintsNoFrame) {
    const auto box = addBox(stage(), {10, 10, 50, 50}, 0xFF0000);
    const auto hidden = addBox(stage(), {0, 0, 50, 50}, 0x00FF00);
    hidden->setVisible(false);
    headless.paintEveryTurn = true;
    advanceFrames();
    const int painted = headless.paintedFrames();
    // Setting the position the box already has, and moving a box that is not visible, must both
    // leave the picture alone and cost no frame.
    box->setX(10);
    hidden->setX(99);
    advance(1000);
    EXPECT_EQ(headless.paintedFrames(), painted);
    box->setX(11);
    advance(1000);
    // One change costs one frame, however many turns pass after it.
    EXPECT_EQ(headless.paintedFrames(), painted + 1);
}

TEST_F(Rendering, PartialRepaintsGiveTheSamePictureAsAFullOne) {
    headless.resize({333, 250});
    std::vector<std::shared_ptr<Sprite>> boxes;
    for (int i = 0; i < 12; ++i) {
        // The first six boxes lie on the stage and the others inside boxes 0 to 2: number 7 goes
        // into box 1. Changing one of those three therefore also affects what it contains.
        Sprite& parent = i < 6 ? stage() : *boxes[static_cast<std::size_t>(i % 3)];
        // The product is formed before the mask. For twelve boxes it stays within 24 bits, so the
        // mask would first matter with a thirteenth.
        boxes.push_back(addBox(parent, {i * 30.0, i * 20.0, 90, 70},
                               0x153971U * static_cast<unsigned>(i + 1) & 0xFFFFFF));
    }
    for (int step = 0; step < 150; ++step) {
        Sprite& box = *boxes[static_cast<std::size_t>(randomInt(0, 11))];
        // Goes through the kinds of change in turn, so 150 steps try each at least 18 times, on a
        // box picked at random. Re-adding a box uses the parent it already has, so the tree cannot
        // form a loop.
        switch (step % 8) {
            case 0: box.setPosition(rt::random() * 300, rt::random() * 200); break;
            case 1: box.setAlpha(0.3 + rt::random()); break;
            case 2: box.parent()->addChild(share(box)); break;
            case 3: box.setRotation(rt::random() * 90); break;
            case 4: box.setVisible(rt::random() < 0.7); break;
            case 5: box.setFilters({GlowFilter{.color = {0xFFFFFF}, .blurX = rt::random() * 20}}); break;
            case 6: box.setWindow(Rect{20, 20, 100 + rt::random() * 300, 300}); break;
            default: box.setBrightness(rt::random() - 0.5);
        }
        // The partial picture must be read first, as `repaintAll` makes the next paint a full one.
        // That also starts each step from a complete picture, so a failure belongs to the step it
        // names.
        const Bytes partial = headless.paint().readPixels();
        headless.runtime().repaintAll();
        ASSERT_TRUE(partial == headless.paint().readPixels()) << "step " << step;
    }
}

TEST_F(Rendering, FiltersMasksAndBrightnessChangeThePixels) {
    const auto box = addBox(stage(), {100, 100, 100, 100}, 0xFF0000);
    // Red goes from 255 to 255 - 55 = 200, which is 0xC8. Green and blue stay at zero, and a
    // contrast of 0 changes nothing.
    box->setFilters({ColorMatrixFilter::brightness(-55), ColorMatrixFilter::contrast(0)});
    EXPECT_EQ(pixelAt({150, 150}), 0xC80000U);
    // Grey takes its level from the usual weight of red in brightness: 0.299 * 255 is about 76, or
    // 0x4C.
    box->setFilters({ColorMatrixFilter::saturation(-100)});
    EXPECT_EQ(pixelAt({150, 150}), 0x4C4C4CU);

    box->setFilters({GlowFilter{.color = {0x00FF00}, .blurX = 8, .blurY = 8, .strength = 10}});
    // Two pixels outside the left edge at 100, where the strong glow reaches its full colour. The
    // box itself must keep its own.
    EXPECT_EQ(pixelAt({98, 150}), 0x00FF00U);
    EXPECT_EQ(pixelAt({150, 150}), 0xFF0000U);

    box->setFilters({});
    box->setBrightness(1);
    // The mask is in the box's own coordinates, so its centre lands on (150, 150). The point (115,
    // 115) is about 49.5 away from it, beyond the radius of 40: nothing is drawn or hit there, and
    // the width shrinks from 100 to 80.
    box->setMask(std::make_shared<Path>(Path::ellipse({50, 50}, 40, 40)));
    EXPECT_EQ(pixelAt({150, 150}), 0xFFFFFFU);
    EXPECT_EQ(pixelAt({115, 115}), 0U);
    EXPECT_FALSE(box->hitTestPoint({115, 115}));
    EXPECT_NEAR(box->width(), 80, 0.01);
}

TEST_F(Rendering, ShapesFarLargerThanTheScreenAndAbsurdScalesAreSafe) {
    const auto cover = addBox(stage(), {-5e5, -5e5, 1e6, 1e6}, 0x0000FF);
    EXPECT_EQ(pixelAt({639, 479}), 0x0000FFU);
    cover->setBrightness(1);
    EXPECT_EQ(pixelAt({0, 0}), 0xFFFFFFU);
    // Zero flattens the box to nothing, and the square of 1e-300 underflows to zero while that of
    // 1e300 overflows to infinity. No pixels are compared; painting only has to return.
    for (const double scale : {0.0, 1e-300, 1e300, -1e9}) {
        cover->setScale(scale);
        headless.paint();
    }
}

TEST_F(Rendering, DrawingIntoABitmapIgnoresTheObjectsOwnPlace) {
    const auto box = addBox(stage(), {300, 300, 2, 1}, 0x102030);
    box->setRotation(45);
    BitmapData bitmap(5, 1, Color{0xFFFFFF});
    bitmap.draw(*box, Matrix::scaling(2, 2));
    const Bytes pixels = bitmap.canvas()->readPixels();
    // The box of 2 by 1 is doubled to cover the first four of five pixels. Byte 12 starts the
    // fourth, still in the box's colour, and the fifth is the white background.
    EXPECT_THAT(Bytes(pixels.begin() + 12, pixels.end()),
                testing::ElementsAre(0x10, 0x20, 0x30, 255, 255, 255, 255, 255));
}

TEST_F(Rendering, AShownFrameKeptInViewLooksTheSameAndPaintsNothing) {
    headless.resize({333, 250, 1.5});
    // There is no shown frame until something has been painted.
    EXPECT_EQ(shownFrame(), nullptr);
    const auto box = addBox(stage(), {20.25, 30.5, 90, 70}, 0x3366CC);
    addBox(*box, {40, 20, 60, 50}, 0xCC3300)->setRotation(30);
    const Bytes before = headless.paint().readPixels();

    const auto frame = shownFrame();
    ASSERT_NE(frame, nullptr);
    stage().removeChildren();
    const auto layer = std::make_shared<Sprite>();
    layer->setPosition(5, 5);
    layer->setScale(0.8);
    stage().addChild(layer);
    // Undoes the device scale and the layer's offset and scale, so each pixel of the frame falls
    // on the pixel it came from. The layer has to be on the stage before its matrix is read.
    frame->setMatrix((stage().deviceMatrix() * layer->stageMatrix()).inverted());
    layer->addChild(frame);
    const int painted = headless.paintedFrames();
    EXPECT_EQ(headless.paint().readPixels(), before);
    EXPECT_EQ(headless.paintedFrames(), painted);
}

TEST_F(Rendering, ABitmapShownOneToOneIsItsOwnRaster) {
    headless.resize({40, 30, 2});
    const auto pixels = std::make_shared<BitmapData>(40, 30, Color{0x00FF00});
    const auto bitmap = std::make_shared<Bitmap>(pixels);
    // Cancels the device scale of 2, so one bitmap pixel covers exactly one pixel of the canvas
    // and no resampling is needed.
    bitmap->setMatrix(stage().deviceMatrix().inverted());
    stage().addChild(bitmap);
    const std::size_t painted = rasterCounts().onDemandBytes;
    EXPECT_EQ(headless.paint().readPixels(), pixels->canvas()->readPixels());
    EXPECT_EQ(rasterCounts().onDemandBytes, painted);
}

TEST_F(Rendering, AnUprightRectangleOfOneColourIsFilledWhereItShowsAndLooksAsItsRasterWould) {
    // Edges between pixels, a scale, a fade, and a part cut off by the area.
    struct Case {
        Rect box;
        double scale;
        double alpha;
        Rect area;
    };
    for (const Case& c : {Case{{10.25, 7.5, 40.4, 30.7}, 1, 1, {0, 0, 80, 60}},
                          Case{{-20.6, 12.3, 90, 25.2}, 1.7, 0.45, {5, 4, 60, 50}},
                          Case{{30, -8.8, 20.5, 90}, 0.6, 0.8, {0, 0, 80, 60}}}) {
        const auto box = addBox(stage(), c.box, 0x2E7D4F);
        box->setAlpha(c.alpha);
        const DisplayList items = flatten(stage(), Matrix::scaling(c.scale, c.scale), c.area);
        ASSERT_EQ(items.size(), 1u);

        const auto expected = headless.graphics().createCanvas(80, 60);
        const DisplayItem& item = items.front();
        // The reference takes the long way: a raster the size of the item's extent, painted
        // opaque, then placed and faded in one go.
        const auto raster = headless.graphics().createCanvas(static_cast<int>(item.extent.width),
                                                             static_cast<int>(item.extent.height));
        item.drawing->paint(*raster, item.matrix);
        expected->setTransform(Matrix::translation(item.extent.x, item.extent.y));
        // The clip is given in the raster's coordinates because the canvas is already moved to the
        // extent, hence the shift back by its origin.
        expected->clip(
            Path::rectangle(item.visible.intersected(c.area).translated({-item.extent.x, -item.extent.y})));
        expected->drawCanvas(*raster, item.alpha);

        Compositor compositor;
        compositor.beginFrame(items, {}, 16 << 20);
        const std::size_t painted = rasterCounts().onDemandBytes;
        const auto actual = headless.graphics().createCanvas(80, 60);
        compositor.draw(*actual, items, c.area);
        // Unchanged bytes show that the rectangle was filled directly, without a raster.
        EXPECT_EQ(rasterCounts().onDemandBytes, painted);
        // Alike to within the rounding of a fade, which the two ways do in different steps.
        const Bytes shown = actual->readPixels();
        const Bytes rastered = expected->readPixels();
        ASSERT_EQ(shown.size(), rastered.size());
        int worst = 0;
        for (std::size_t i = 0; i < shown.size(); ++i)
            worst = std::max(worst, std::abs(shown[i] - rastered[i]));
        EXPECT_LE(worst, c.alpha < 1 ? 3 : 0) << c.box.x;
        // Leaves the stage empty, so the next case again flattens to a single item.
        stage().removeChildren();
    }
}
