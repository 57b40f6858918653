#include <cmath>

#include "host/fitting_viewport.h"
#include "runtime/motion/schedule.h"
#include "tests/game/game_test.h"

namespace {

using game::numberOf;

/// A level in a page, the pointer still over its first picture and only the clock going: where players
/// spend their time. At a window's size and at a phone's.
class LevelAtRestTest : public GameTest, public testing::WithParamInterface<rt::Viewport> {
protected:
    LevelAtRestTest() {
        headless.resize(GetParam());
        headless.playBrowser();
        headless.paintEveryTurn = true;
        player.start();
        player.beginMode(Player::Easy);
        hover(get("p1"));
        // The mark has faded in and the next level is painted ahead.
        advance(2000);
    }

    static double timeShown() { return numberOf("current_level_times"); }
};

/// Steps as the time bar does on every frame, so that it knows where the bar stands on any.
class EveryFrameBar {
public:
    EveryFrameBar(const rt::DisplayObject& mover, double x)
        : mover_(mover), levelTime_(numberOf("level_times_1")), x_(x) {}

    void aim(double timeShown) { target_ = (std::max(0.0, timeShown) / levelTime_ - 1) * mover_.width(); }
    /// Whether the step shows: a frame that moves the bar by a device pixel must be drawn.
    bool step() {
        const double before = std::round(expectedLeft());
        const double distance = target_ - x_;
        x_ = std::abs(distance) < 1 ? target_ : x_ + distance / 10;
        return std::round(expectedLeft()) != before;
    }
    /// In device pixels.
    double shownLeft() const { return left(mover_.x()); }
    double expectedLeft() const { return left(x_); }

private:
    double left(double x) const { return mover_.parent()->pixelMatrix().map(rt::Point{x, mover_.y()}).x; }

    const rt::DisplayObject& mover_;
    double levelTime_;
    double target_ = 0;
    double x_;
};

TEST_P(LevelAtRestTest, WakesForTheClockAndForEachFrameThatMovesTheTimeBarByAPixel) {
    // Followed from the turn of a tick on, before which the bar stands still. A turn runs its timers, then
    // its frame if one is due; the frames slept through before it count as if they had run.
    std::optional<EveryFrameBar> bar;
    std::uint64_t frames = 0;
    const auto sleepThrough = [&](std::uint64_t frame) {
        for (; frames < frame; ++frames) ASSERT_FALSE(bar->step()) << "frame " << frames + 1 << " was slept";
    };
    std::vector<double> ticks;
    int turns = 0;
    headless.aroundTurn = [&](const auto& turn) {
        const double shown = timeShown();
        const double x = get("mover").x();
        const std::uint64_t framesBefore = rt::frameNumber();
        turn();
        if (timeShown() != shown) {
            if (!bar) {
                bar.emplace(get("mover"), x);
                frames = framesBefore;
            }
            sleepThrough(framesBefore);
            ticks.push_back(rt::now());
            bar->aim(timeShown());
        }
        if (!bar) return;
        ++turns;
        sleepThrough(std::max(framesBefore, rt::frameNumber() - 1));
        if (frames < rt::frameNumber()) bar->step();
        frames = rt::frameNumber();
        ASSERT_EQ(std::round(bar->shownLeft()), std::round(bar->expectedLeft())) << "at " << rt::now();
    };
    advance(61'000);
    EXPECT_LE(turns, 60 * 3);
    // Where in its second the clock stands as the level comes to rest depends on the turns that the start
    // took.
    ASSERT_GE(ticks.size(), 60);
    for (std::size_t i = 1; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i] - ticks[i - 1], 1000, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Screen, LevelAtRestTest,
                         testing::Values(host::fittingViewport(1280, 800), host::fittingViewport(1170, 2532)),
                         [](const auto& screen) {
                             return std::to_string(screen.param.width) + "x" +
                                    std::to_string(screen.param.height);
                         });

}  // namespace
