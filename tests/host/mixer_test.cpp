#include <gmock/gmock.h>

#include "host/native/mixer.h"

namespace {

using namespace host;
using testing::ElementsAre;
using testing::FloatEq;

constexpr int RAMP = Mixer::RAMP_FRAMES;

/// A quarter, a half and three quarters of full scale.
std::shared_ptr<const DecodedSound> ramp(int rate) {
    return std::make_shared<DecodedSound>(DecodedSound{rate, {0.25, 0.5, 0.75}});
}

/// Half of full scale, for as long as it repeats: what comes out is the gain itself, halved.
std::shared_ptr<const DecodedSound> level() {
    return std::make_shared<DecodedSound>(DecodedSound{Mixer::RATE, {0.5}});
}

std::vector<float> mixed(Mixer& mixer, std::size_t frames) {
    std::vector<float> output(frames * 2, 9);
    mixer.mix(output);
    return output;
}

TEST(Mixer, StartsInTheMiddleAndRepeatsFromTheBeginningWithoutAGap) {
    Mixer mixer({});
    // Joining in part-way, it rises over the ramp.
    mixer.play(ramp(Mixer::RATE), 2000.0 / Mixer::RATE, 1, {.pan = -1});
    EXPECT_THAT(mixed(mixer, 2), ElementsAre(FloatEq(0.75F / RAMP), 0, FloatEq(0.25F * 2 / RAMP), 0));
    EXPECT_THAT(mixed(mixer, 3),
                ElementsAre(FloatEq(0.5F * 3 / RAMP), 0, FloatEq(0.75F * 4 / RAMP), 0, 0, 0));
}

TEST(Mixer, ResamplesSumsAndClipsVoicesUntilTheyAreStopped) {
    Mixer mixer({});
    const auto slow = mixer.play(ramp(Mixer::RATE / 2), 0, 1000, {});
    EXPECT_THAT(mixed(mixer, 2), ElementsAre(0.25, 0.25, 0.375, 0.375));
    const auto loud = mixer.play(ramp(Mixer::RATE), 0, 0, {.volume = 4, .pan = 0.75});
    EXPECT_THAT(mixed(mixer, 1), ElementsAre(0.75, 1));
    mixer.stop(loud);
    mixer.setTransform(slow, {.volume = 0.5});
    // Past the ramp, on the first frame of the slow sound's next round of six.
    mixed(mixer, RAMP);
    EXPECT_THAT(mixed(mixer, 1), ElementsAre(0.125, 0.125));
}

TEST(Mixer, MovesEveryGainOverARampWithoutAStepAndLandsOnItsTarget) {
    struct Case {
        const char* what;
        double start;
        rt::SoundTransform from;
        std::function<void(Mixer&, Mixer::Voice)> change;
        /// Left and right, as a share of full scale.
        std::array<float, 2> end;
    };
    const std::vector<Case> cases{
        {"louder", 0, {.volume = 0.1}, [](Mixer& m, auto v) { m.setTransform(v, {.volume = 1}); }, {1, 1}},
        {"softer", 0, {}, [](Mixer& m, auto v) { m.setTransform(v, {.volume = 0.2}); }, {0.2F, 0.2F}},
        {"panned", 0, {}, [](Mixer& m, auto v) { m.setTransform(v, {.pan = 0.5}); }, {0.5F, 1}},
        {"muted", 0, {}, [](Mixer& m, auto v) { m.setTransform(v, {.volume = 0}); }, {0, 0}},
        {"stopped", 0, {}, [](Mixer& m, auto v) { m.stop(v); }, {0, 0}},
        {"joined part-way", 1, {}, [](Mixer& /*unused*/, auto /*unused*/) {}, {1, 1}},
    };
    for (const Case& each : cases) {
        Mixer mixer({});
        const auto voice = mixer.play(level(), each.start, 1'000'000, each.from);
        const std::vector<float> before = each.start > 0 ? std::vector<float>{0, 0} : mixed(mixer, 1);
        each.change(mixer, voice);
        const std::vector<float> during = mixed(mixer, RAMP);
        for (std::size_t side = 0; side < 2; ++side) {
            const float to = 0.5F * each.end[side];
            const float from = before[side];
            // Every frame takes an equal share of the way: no step, and no frame that stands still.
            const float share = (to - from) / RAMP;
            for (std::size_t frame = 0; frame < RAMP; ++frame) {
                ASSERT_NEAR(during[2 * frame + side], from + share * static_cast<float>(frame + 1), 1e-6)
                    << each.what << ", side " << side << ", frame " << frame;
            }
            EXPECT_EQ(during[2 * (RAMP - 1) + side], to) << each.what;
        }
        const std::vector<float> after = mixed(mixer, 2);
        EXPECT_THAT(after, ElementsAre(after[0], after[1], after[0], after[1])) << each.what;
    }
}

TEST(Mixer, AStoppedVoiceEndsOnceItHasFadedAndHearsNoMoreChanges) {
    Mixer mixer({});
    const auto voice = mixer.play(level(), 0, 1'000'000, {});
    mixer.stop(voice);
    mixer.setTransform(voice, {.volume = 1});
    mixed(mixer, RAMP);
    mixer.setTransform(voice, {.volume = 1});
    EXPECT_THAT(mixed(mixer, 1), ElementsAre(0, 0));
}

}  // namespace
