/*
 * Checks the art of every level for fairness: both pictures must be alike at first, each
 * difference must have a roomy zone of its own, and the variants of a difference must be told
 * apart by brightness alone without touching anything outside that zone. Each test runs once for
 * each level number. Pictures are drawn into bitmaps at twice their size and compared pixel by
 * pixel, while the zones stay in the picture's own units.
 */
#include "embedded/game_album.h"
#include "runtime/display/bitmap.h"
#include "runtime/media/library.h"
#include "tests/support/headless_test.h"

namespace {

constexpr int LEVELS = 9;
constexpr int ZOOM = 2;
constexpr double CLEAR_LUMA_STEP = 32;
// Counted in the enlarged bitmap, where one unit of the level is 2 by 2 pixels: 160 pixels cover
// 40 square units.
constexpr int CLEAR_PIXELS = 160;
constexpr double SMALLEST_ZONE = 28;
/// Where the portal's panel keeps its handle.
constexpr rt::Rect PANEL_HANDLE{285, 0, 70, 24};

std::vector<std::string> levelNumbers() {
    std::vector<std::string> numbers;
    for (int level = 1; level <= LEVELS; ++level) numbers.push_back(std::to_string(level));
    return numbers;
}

class FairnessTest : public support::HeadlessTest, public testing::WithParamInterface<std::string> {
protected:
    /// The pixels of one picture, as it lies in the level.
    rt::Bytes render(const rt::DisplayObject& picture) {
        // The bounds in the parent include the picture's own scaling, so a picture that is
        // stretched in the level is measured as the player sees it.
        const rt::Rect area = picture.boundsInParent();
        rt::BitmapData bitmap(static_cast<int>(area.width) * ZOOM, static_cast<int>(area.height) * ZOOM,
                              {0, 0});
        bitmap.draw(picture, rt::Matrix::scaling(ZOOM, ZOOM));
        return bitmap.canvas()->readPixels();
    }

    struct Change {
        int clearPixels = 0;
        int pixelsOutsideZone = 0;
    };

    Change compare(const rt::Bytes& before, const rt::Bytes& after, const rt::Rect& zone) {
        // Both buffers must come from render() of a picture as wide as the first, or rows and
        // columns come out wrong below.
        const auto width = static_cast<std::size_t>(first.width()) * ZOOM;
        Change change;
        for (std::size_t pixel = 0; pixel < before.size() / 4; ++pixel) {
            const auto step = [&](std::size_t channel) {
                return after[pixel * 4 + channel] - before[pixel * 4 + channel];
            };
            const int red = step(0), green = step(1), blue = step(2);
            if (red == 0 && green == 0 && blue == 0) continue;
            // Changes of opposite sign cancel out, as they do for the eye in grey. Red up by 100
            // alone gives 29.9 and is not clear; red up by 108 gives 32.3 and is.
            change.clearPixels += std::abs(0.299 * red + 0.587 * green + 0.114 * blue) >= CLEAR_LUMA_STEP;
            // In a picture 320 wide a row has 640 pixels, so pixel 1285 is column 5 of row 2,
            // which is the place (2.5, 1) in the picture.
            const rt::Point place{static_cast<double>(pixel % width), static_cast<double>(pixel / width)};
            change.pixelsOutsideZone += !zone.contains(place * (1.0 / ZOOM));
        }
        return change;
    }

    rt::MovieClip& difference(int number) { return get<rt::MovieClip>("d" + std::to_string(number), first); }
    rt::Rect zoneOf(int number) { return get("hint", difference(number)).boundsIn(first); }

    // The order of these four matters: the level is created from the album, and both pictures are
    // looked up in the level.
    rt::Library album{embedded::game_album()};
    std::shared_ptr<rt::MovieClip> level = album.create("Assetlevel" + GetParam());
    rt::DisplayObject& first = get("p1", *level);
    rt::DisplayObject& second = get("p2", *level);
};

TEST_P(FairnessTest, PicturesFillTheLevelAndAreTwins) {
    EXPECT_THAT(first.boundsInParent(), testing::AnyOf(rt::Rect{0, 0, 320, 440}, rt::Rect{0, 0, 640, 220}));
    EXPECT_EQ(level->localBounds(), (rt::Rect{0, 0, 640, 440}));
    const rt::Bytes pixels = render(first);
    EXPECT_TRUE(pixels == render(second));
    EXPECT_TRUE(pixels == render(*album.create("AssetPicture" + GetParam())));
    for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) ASSERT_EQ(pixels[alpha], 255);
}

TEST_P(FairnessTest, ZonesAreRoomyAndApart) {
    for (int number = 1; number <= 10; ++number) {
        SCOPED_TRACE("d" + std::to_string(number));
        const rt::Rect zone = zoneOf(number);
        EXPECT_GE(std::min(zone.width, zone.height), SMALLEST_ZONE);
        EXPECT_TRUE(first.localBounds().contains(zone));
        EXPECT_TRUE(zone.intersected(PANEL_HANDLE).empty());
        for (int other = 1; other < number; ++other) {
            EXPECT_TRUE(zone.intersected(zoneOf(other)).empty()) << "overlaps d" << other;
        }
    }
}

TEST_P(FairnessTest, VariantsDifferClearlyInGreyAndOnlyInsideTheirZone) {
    for (int number = 1; number <= 10; ++number) {
        rt::MovieClip& clip = difference(number);
        EXPECT_GE(clip.totalFrames(), 2) << clip.name();
        std::vector<rt::Bytes> variants;
        for (int frame = 1; frame <= clip.totalFrames(); ++frame) {
            clip.gotoAndStop(frame);
            rt::Bytes pixels = render(first);
            // Each variant is held against all earlier ones, not just the first, since any two of
            // them may be dealt in place of each other. Three frames make three comparisons.
            for (const rt::Bytes& earlier : variants) {
                const Change change = compare(earlier, pixels, zoneOf(number));
                EXPECT_GE(change.clearPixels, CLEAR_PIXELS) << clip.name() << ", variant " << frame;
                EXPECT_EQ(change.pixelsOutsideZone, 0) << clip.name() << ", variant " << frame;
            }
            variants.push_back(std::move(pixels));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Level, FairnessTest, testing::ValuesIn(levelNumbers()),
                         [](const auto& level) { return level.param; });

}  // namespace
