#include <algorithm>
#include <cstring>

#include "embedded/game_sounds.h"
#include "runtime/media/library.h"
#include "tests/support/headless_test.h"

namespace {

class SoundTest : public support::HeadlessTest {
protected:
    std::vector<std::int16_t> samplesOf(const std::string& name) {
        const auto sound = library.sound(name);
        if (!sound) throw std::runtime_error("there is no " + name);
        std::vector<std::int16_t> samples(sound->data.size() / 2);
        std::memcpy(samples.data(), sound->data.data(), sound->data.size());
        return samples;
    }

    static int peakOf(std::span<const std::int16_t> samples) {
        const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
        return std::max<int>(-*low, *high);
    }

    rt::Library library{embedded::game_sounds()};
};

TEST_F(SoundTest, EffectsAreAudibleUnclippedAndBeginAndEndInSilence) {
    for (const std::string name : {"Hit1", "Hit2", "Hit3", "Fail", "Help", "WinLevel", "Click"}) {
        const auto samples = samplesOf("AssetSound" + name);
        EXPECT_THAT(peakOf(samples), testing::AllOf(testing::Gt(16000), testing::Lt(31000))) << name;
        EXPECT_EQ(samples.front(), 0) << name;
        EXPECT_LT(peakOf(std::span(samples).last(20)), 50) << name;
    }
}

TEST_F(SoundTest, MusicLoopsWithoutAClick) {
    const auto samples = samplesOf("AssetSoundGame");
    EXPECT_GE(library.sound("AssetSoundGame")->milliseconds(), 30'000);
    EXPECT_LT(peakOf(samples), 31000);

    // The last chord still rings at the seam, and the wave runs across it as smoothly as it ran up to it.
    const auto ending = std::span(samples).last(500);
    EXPECT_GT(peakOf(ending), 200);
    const auto bend = [](int before, int at, int after) { return std::abs(before - 2 * at + after); };
    int usualBend = 0;
    for (std::size_t i = 2; i < ending.size(); ++i) {
        usualBend = std::max(usualBend, bend(ending[i - 2], ending[i - 1], ending[i]));
    }
    EXPECT_LE(bend(ending[ending.size() - 2], ending.back(), samples.front()), usualBend);
}

}  // namespace
