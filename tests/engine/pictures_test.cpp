/*
 * Covers pictures in both directions: those the game saves or prints, and those it loads into
 * containers. Saving and printing are read back from a recording shell, by size and by the colour
 * of single pixels, using a picture with one red corner to show how it was scaled or turned.
 * Loading goes through the gallery manager, which fills containers strictly in the order of the
 * requests and shares what it has loaded.
 */
#include "engine/gallery/gallery_manager.h"
#include "runtime/display/shape.h"
#include "tests/engine/engine_test.h"
#include "tests/support/inflating_png.h"

namespace {

using namespace api;
using namespace engine;
using namespace rt;
using namespace testing;
using rt::Value;

constexpr std::uint32_t RED = 0xFF0000;

std::uint32_t colorAt(const Canvas& canvas, int x, int y) {
    const Bytes pixels = canvas.readPixels();
    // Rows follow one another with four bytes to a pixel. In a picture 51 wide, the point 19, 19
    // starts at byte (19 * 51 + 19) * 4 = 3952. The fourth byte is left out, so clear and black
    // both read as 0.
    const std::uint8_t* pixel = &pixels.at(static_cast<std::size_t>(y * canvas.width() + x) * 4);
    return static_cast<std::uint32_t>(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
}

class PicturesTest : public support::EngineTest {
protected:
    /// Red in its own top left corner, and far from its own origin on the stage.
    PicturesTest() {
        const auto corner = std::make_shared<Shape>();
        corner->fill(Path::rectangle({0, 0, 40, 40}), Color{RED});
        picture->addChild(corner);
        // The place and the turn must not show in a saved or printed picture, which is taken in
        // the picture's own coordinates.
        picture->setPosition(300, 200);
        picture->setRotation(30);
    }

    /// The width of the one bitmap in the container; 0 when it shows none.
    static int shownWidth(const Sprite& container) {
        const auto bitmaps = support::visibleOfType<Bitmap>(container);
        // Two bitmaps also give 0, so an old picture left under a new one fails the check.
        return bitmaps.size() == 1 ? bitmaps[0]->bitmapData()->width() : 0;
    }

    // The caller holds the container. If the result is dropped, the container may be gone before
    // its picture comes.
    static std::shared_ptr<Sprite> request(const std::string& address) {
        auto container = std::make_shared<Sprite>();
        EngineGlobal::gallery_manager().getImage(container, address);
        return container;
    }

    const std::shared_ptr<Sprite> picture = std::make_shared<Sprite>();
};

TEST_F(PicturesTest, AnInstalledGameSavesToThePictureRollAndKeepsItsFailuresToItself) {
    boot();
    VerimondApi::saveImage(picture, 101, 51, 0.5);
    const Canvas& saved = *headless.shell().pictureRoll.at(0);
    // Half of 101 by 51 is 50.5 by 25.5, rounded up on both sides. The red corner shrinks from 40
    // to 20, so 19 is inside it and 21 is not.
    EXPECT_EQ(std::pair(saved.width(), saved.height()), std::pair(51, 26));
    EXPECT_EQ(std::pair(colorAt(saved, 19, 19), colorAt(saved, 21, 19)), std::pair(RED, 0u));

    headless.shell().refuseSaving = true;
    VerimondApi::saveImage(picture);
    // An installed game gets no message of a refused saving, whereas in the browser the same
    // refusal is reported as an error.
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(PicturesTest, ABrowserIsOfferedAJpegAndItsRefusalIsReported) {
    playBrowser();
    boot();
    // Neither the size nor the scale is a number here, so the picture is saved at 600 by 450.
    action({"action_save_image", picture, "wide", Value(), "large"});
    const auto& file = headless.shell().savedFiles.at(0);
    EXPECT_THAT(file.name, MatchesRegex(R"(fernquill_17000000[0-9]{5}\.jpg)"));
    EXPECT_THAT(std::string(asText(file.content)), StartsWith("\xFF\xD8"));
    std::shared_ptr<Canvas> decoded;
    // The decoded picture arrives through a callback, so the test has to wait for it before
    // reading its size.
    headless.graphics().decodeImage(file.content, [&](auto canvas) { decoded = canvas; });
    ASSERT_TRUE(advanceUntil([&] { return decoded != nullptr; }));
    EXPECT_EQ(std::pair(decoded->width(), decoded->height()), std::pair(600, 450));

    headless.shell().refuseSaving = true;
    VerimondApi::saveImage(picture);
    EXPECT_EQ(messages.at(0).error_id(), 7);
}

TEST_F(PicturesTest, APrintedPictureIsTurnedToFillThePage) {
    boot();
    host::RecordingShell& shell = headless.shell();
    shell.paper = Paper{520, 1000, 480, 900};
    VerimondApi::printImage(picture, 640, 480);
    VerimondApi::printImage(picture, 100, 500);
    // Without paper the third picture must not produce a page, which leaves the two above.
    shell.paper.reset();
    VerimondApi::printImage(picture);

    ASSERT_THAT(shell.printedPages, SizeIs(2));
    const auto& turned = shell.printedPages[0];
    EXPECT_EQ(std::pair(turned.width, turned.height), std::pair(480.0, 640.0));
    // The wide picture was turned clockwise: its top left corner is now at the top right. The tall
    // one keeps its corner and is enlarged from 100 by 500 to 200 by 1000.
    EXPECT_EQ(colorAt(*turned.picture, turned.picture->width() - 5, 5), RED);
    const auto& upright = shell.printedPages[1];
    EXPECT_EQ(std::pair(upright.width, upright.height), std::pair(200.0, 1000.0));
    EXPECT_EQ(colorAt(*upright.picture, 5, 5), RED);
    // Turning the print must leave the picture on the stage as it was.
    EXPECT_DOUBLE_EQ(picture->rotation(), 30);
}

TEST_F(PicturesTest, RemotePicturesLoadOnceAndStrictlyInTurn) {
    const std::string quick = "https://pictures.example/quick", slow = "https://pictures.example/slow";
    headless.http().reply(quick, BitmapData(4, 4, {RED}).encodePng());
    headless.http().reply(slow, BitmapData(8, 8, {RED}).encodePng(), 500);

    const auto first = request(quick), again = request(quick), late = request(slow), behind = request(quick);
    advance(100);
    // The last container wants a picture that is already loaded, yet stays empty, because the slow
    // one before it has not come.
    EXPECT_THAT((List{shownWidth(*first), shownWidth(*again), shownWidth(*late), shownWidth(*behind)}),
                ElementsAre(4, 4, 0, 0));
    EXPECT_THAT(first->alpha(), AllOf(Gt(0), Lt(1)));

    // A container can be used again. The new picture replaces the old, as the width of 8 for a
    // single bitmap shows.
    EngineGlobal::gallery_manager().getImage(first, slow);
    advance(2000);
    EXPECT_THAT(
        (List{shownWidth(*first), shownWidth(*late), shownWidth(*behind), shownWidth(*request(slow))}),
        ElementsAre(8, 8, 4, 8));
    EXPECT_EQ(first->alpha(), 1);
    EXPECT_THAT(headless.http().requestedUrls(), ElementsAre(quick, slow));
}

TEST_F(PicturesTest, EveryFailedLoadGivesOnePixelAndTheQueueGoesOn) {
    headless.packagedFiles["own.png"] = asText(BitmapData(4, 4, {RED}).encodePng());
    headless.http().reply("https://pictures.example/text", "no picture");
    headless.http().reply("https://pictures.example/inflating",
                          support::inflatingPng(160, 160, support::rowsSize(4096, 4096)));
    headless.http().stall("https://pictures.example/stalled");
    // The container is dropped right away, so the queue has to get past a picture that has nowhere
    // to go.
    request("https://pictures.example/for-a-container-that-has-gone");

    std::vector<std::shared_ptr<Sprite>> containers;
    for (const char* address :
         {"https://pictures.example/stalled", "https://pictures.example/text", "", "own.png",
          "https://pictures.example/text", "https://pictures.example/inflating"}) {
        containers.push_back(request(address));
    }
    advance(PATIENCE);
    for (const auto& container : containers) EXPECT_EQ(shownWidth(*container), 1);
    // Seven pictures were asked for, but only four requests went out.
    EXPECT_THAT(headless.http().requests, SizeIs(4));
}

}  // namespace
