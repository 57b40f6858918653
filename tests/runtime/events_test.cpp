/*
 * Checks event delivery, the frame and timer loop, tweens and sound against a clock that the test
 * itself moves. Callbacks are registered first and write into local variables; advance then moves
 * time by milliseconds, or advanceFrames by frames, and the recorded counts and orders are
 * compared. The handles from registering are held in locals while time runs. Tests about a settled
 * loop first let some time pass and clear what was recorded until then. The easing curves need no
 * clock and are compared with known values.
 */
#include <cmath>

#include "runtime/motion/schedule.h"

#include "runtime/media/sound.h"
#include "runtime/motion/tween.h"
#include "tests/runtime/display_test.h"

using namespace rt;
using testing::ElementsAre;

using Events = support::DisplayTest;

// Delivery runs "a" first, for its priority of 1, although it was added last; the rest follow in
// the order they were added. "b" ends the next listener before its turn and adds another, which
// must wait for a later event. "c" destroys the dispatcher, so the listener after it is not
// reached.
TEST_F(Events, ListenersRunByPriorityAndSurviveChangesDuringDelivery) {
    auto dispatcher = std::make_unique<EventDispatcher>();
    std::string heard;
    Subscriptions all;
    // Declared ahead of the listener that ends it, because that lambda captures it by reference
    // before it has a value.
    Subscription doomed;
    all += dispatcher->addEventListener("e", [&] {
        heard += "b";
        doomed.end();
        all += dispatcher->addEventListener("e", [&] { heard += "(late)"; });
    });
    doomed = dispatcher->addEventListener("e", [&] { heard += "(ended)"; });
    all += dispatcher->addEventListener("e", [&] {
        heard += "c";
        // Destroys the dispatcher inside its own dispatchEvent, which must therefore not touch its
        // members afterwards. The handles in "all" also outlive it.
        dispatcher.reset();
    });
    all += dispatcher->addEventListener("e", [&] { heard += "(orphan)"; });
    all += dispatcher->addEventListener(
        "e", [&] { heard += "a"; }, 1);
    dispatcher->dispatchEvent(Event("e"));
    EXPECT_EQ(heard, "abc");
}

TEST_F(Events, AZeroFrameRateStopsFramesButNotTimers) {
    int frames = 0;
    int ticks = 0;
    const auto frame = onFrame([&] { ++frames; });
    const auto timer = setInterval(100, [&] { ++ticks; });
    // At 31 frames a second the 31st frame falls at 1000 ms and the 32nd at about 1032, so the
    // extra 10 ms keeps the count clear of a boundary. The timer has ticked 10 times by now and
    // reaches 20 at 2010 ms.
    advance(1010);
    EXPECT_EQ(frames, 31);
    stage().setFrameRate(0);
    advance(1000);
    EXPECT_EQ(frames, 31);
    EXPECT_EQ(ticks, 20);
    stage().setFrameRate(31);
    advance(1010);
    // One frame either way is allowed, since the beat after the restart need not line up with the
    // start of this span.
    EXPECT_NEAR(frames, 62, 1);
}

TEST_F(Events, AnIdleLoopSleepsUntilItsTimerAndWakesInStep) {
    std::vector<double> watched;
    const auto watcher = watchFrames([&] { watched.push_back(now()); });
    // Due at 5000 ms, later than the roughly 2.8 seconds this test runs, so it gives the loop
    // something to sleep until without firing.
    const auto timer = setTimeout(5000, [] {});
    const auto still = symbol("<g/>");
    // Even a clip that was told to play must not keep the loop awake when it has nothing to
    // change.
    still->play();
    advance(500);
    watched.clear();
    EXPECT_EQ(headless.runtime().nextWake(), schedule::nextTimerDue());
    retire(std::make_shared<int>());
    EXPECT_EQ(headless.runtime().nextWake(), now()) << "what was retired goes on the next turn";
    // Moving the clock by nothing still runs the turn that is due now.
    advance(0);
    bool ended = false;
    const auto endOfTurn = onFrameConstructed([&] { ended = true; });
    EXPECT_EQ(headless.runtime().nextWake(), now()) << "work for the end of a turn runs on the next";
    advance(0);
    EXPECT_TRUE(ended);
    EXPECT_EQ(headless.runtime().nextWake(), schedule::nextTimerDue());

    // A change asks for the one frame in which the watcher sees it.
    addBox(stage(), {0, 0, 10, 10}, 0);
    advance(1000);
    ASSERT_EQ(watched.size(), 1);

    // Work for each frame wakes the loop on the beat that it kept before it slept.
    advance(333);
    const auto frame = onFrame([] {});
    advance(1000);
    // One call from the change above and 31 from this second.
    EXPECT_EQ(watched.size(), 32);
    const double period = 1000 / stage().frameRate();
    const double phase = std::fmod(watched.back() - watched.front(), period);
    // A difference just short of a whole period is as good as one just past it, so the nearer
    // distance to the beat is taken.
    EXPECT_NEAR(std::min(phase, period - phase), 0, 1e-6);
}

TEST_F(Events, AFrameAskedForLaterLetsTheLoopSleepUntilThenAndWhatItMovesWakesNoWatcher) {
    const auto box = addBox(stage(), {0, 0, 10, 10}, 0);
    std::vector<std::pair<std::uint64_t, double>> watched;
    const auto watcher = watchFrames([&] { watched.emplace_back(frameNumber(), box->x()); });
    advance(500);
    watched.clear();

    const std::uint64_t start = frameNumber();
    std::vector<std::uint64_t> ran;
    const auto later = afterFrames(10, [&] { ran.push_back(frameNumber()); });
    const auto step = stepAfterFrames(20, [&] {
        // The step runs before the watcher in its frame, which is why the watcher already sees x
        // at 50 there. Moving the box asks for no further frame.
        ran.push_back(frameNumber());
        box->setX(50);
    });
    advance(2000);
    EXPECT_THAT(ran, ElementsAre(start + 10, start + 20));
    // A watcher runs on every frame that runs: these two, and no other.
    EXPECT_THAT(watched, ElementsAre(std::pair(start + 10, 0.0), std::pair(start + 20, 50.0)));
    // 2000 ms at 31 frames a second make 62 frames.
    EXPECT_EQ(frameNumber(), start + 62) << "the frames slept through count";
}

TEST_F(Events, WorkThatCanWaitSharesAQuarterOfTheTurnOrThreeQuartersWhileTheScreenIsStill) {
    // Two readers in one frame, each taking steps until its slice says enough.
    std::vector<std::vector<int>> frames;
    const auto readers = onFrame([&] {
        std::vector<int>& steps = frames.emplace_back(2);
        for (int& taken : steps) {
            const auto enough = frameSlice();
            // The step comes before the question, so a reader whose slice is already spent still
            // takes one. That is why the second reader's count is exactly 1.
            do {
                ++taken;
            } while (!enough());
        }
    });
    headless.paintEveryTurn = true;
    const auto box = addBox(stage(), {0, 0, 10, 10}, 0xFF0000);
    auto moving = onFrame([&] { box->setX(box->x() + 1); });
    advance(200);
    ASSERT_GT(frames.size(), 2);
    const std::vector<int> whileMoving = frames.back();
    for (const auto& steps : frames) EXPECT_EQ(steps[1], 1) << "the first took the turn's share";
    moving.end();
    frames.clear();
    advance(200);
    ASSERT_GT(frames.size(), 2);
    // The first turn after it stops follows a frame in which it moved.
    for (std::size_t i = 1; i < frames.size(); ++i) {
        EXPECT_NEAR(frames[i][0], 3 * whileMoving[0], whileMoving[0] / 10)
            << "three quarters, not one: " << i;
        EXPECT_EQ(frames[i][1], 1);
    }
}

TEST_F(Events, WorkThatFillsItsTurnLeavesNoneOfItToReadingAhead) {
    // A reader that runs before it in the frame, and finds the turn spent from its start.
    std::vector<bool> spent;
    // Takes a slice and asks at once whether it is used up.
    const auto reader = onFrame([&] { spent.push_back(frameSlice()()); });
    advanceFrames();
    int ran = 0;
    const auto alone = afterFramesAlone(1, [&] { ++ran; });
    spent.clear();
    advanceFrames(2);
    EXPECT_EQ(ran, 1);
    // The first frame belongs to the work that runs alone, so the reader finds nothing left; in
    // the second that work is done and time is free again.
    EXPECT_THAT(spent, ElementsAre(true, false));
}

// "newer" starts at 0.5 s and takes y and alpha. "move" keeps x and still completes at 1 s, while
// "replaced" has lost its one property and never reports. "delayed" has not begun when "newer"
// starts, so it is left alone and sets alpha from 1.5 to 1.6 s.
TEST_F(Events, ATweenLosesOnlyThePropertiesThatANewerOneTakes) {
    const auto box = addBox(stage(), {0, 0, 10, 10}, 0);
    std::vector<std::string> done;
    const auto note = [&](const char* name) { return [&done, name] { done.emplace_back(name); }; };
    Subscriptions tweens;
    tweens +=
        tween(*box, {.x = 100, .y = 100, .time = 1, .easing = Easing::linear, .onComplete = note("move")});
    tweens += tween(*box, {.alpha = 0, .time = 1, .onComplete = note("replaced")});
    tweens += tween(*box, {.alpha = 0.25, .time = 0.1, .delay = 1.5, .onComplete = note("delayed")});
    advance(500);
    EXPECT_NEAR(box->x(), 50, 2);
    tweens += tween(*box, {.y = -5, .alpha = 1, .time = 0.1, .onComplete = note("newer")});
    advance(2000);
    EXPECT_THAT(done, ElementsAre("newer", "move", "delayed"));
    EXPECT_EQ((Point{box->x(), box->y()}), (Point{100, -5}));
    EXPECT_EQ(box->alpha(), 0.25);
}

TEST(Easing, CurvesHaveTheirKnownValues) {
    // Values above 1 are the overshoot of the back and elastic curves. Bounce is made of pieces,
    // so it is tried in two of them: 0.95 falls in the last small bounce.
    const std::tuple<const char*, double, double> cases[] = {
        {"easeOutQuint", 0.5, 0.96875},  {"easeInQuart", 0.5, 0.0625},     {"easeInOutQuart", 0.75, 0.96875},
        {"easeOutSine", 0.5, 0.70711},   {"easeOutExpo", 0.5, 0.96875},    {"easeOutBack", 0.5, 1.08770},
        {"easeOutBounce", 0.5, 0.76563}, {"easeOutBounce", 0.95, 0.98453}, {"easeOutElastic", 0.15, 1.35355},
    };
    for (const auto& [name, progress, expected] : cases) {
        EXPECT_NEAR(ease(easingByName(name).value(), progress), expected, 1e-4) << name;
    }
}

// The first round starts at 250 ms and lasts 750; the repeat starts from 0 and lasts the full
// 1000. So 1000 ms in, the position is 250, and the end comes at 1750, between the checks at 1740
// and 1760.
TEST_F(Events, ASoundCompletesAfterAllItsRepeats) {
    auto second = std::make_shared<Samples>();
    // As many samples as the rate make exactly one second.
    second->rate = second->count = 8000;
    bool complete = false;
    const SoundChannel channel(second, 250, 2, {}, [&] { complete = true; });
    advance(1000);
    EXPECT_NEAR(channel.position(), 250, 1);
    advance(740);
    EXPECT_FALSE(complete);
    advance(20);
    EXPECT_TRUE(complete);
}
