/*
 * Checks the game's sounds as the headless host decodes them, against limits of loudness and
 * silence and against the waves that the synthesiser wrote. played() goes through the library and
 * a sound channel, synthesised() reads a WAV file from another bundle, and both give float samples
 * on the same scale, so that they can be subtracted one by one. The music is also checked across
 * the seam where its end meets its beginning.
 */
#include <algorithm>
#include <cmath>
#include <numeric>

#include "embedded/game_sounds.h"
#include "embedded/game_syntheses.h"
#include "runtime/data/bundle.h"
#include "runtime/media/library.h"
#include "runtime/media/sound.h"
#include "tests/support/headless_test.h"

namespace {

using Wave = std::vector<float>;

class SoundTest : public support::HeadlessTest {
protected:
    /// What the headless host plays, as its decoder gives it.
    Wave played(const std::string& name) {
        const auto sound = library.sound(name);
        if (!sound) throw std::runtime_error("there is no " + name);
        // Opening the channel adds the sound to the host's list, so back() is the one just
        // started; its samples are copied into the result.
        const rt::SoundChannel channel(sound, 0, 1, {});
        return headless.audio().sounds().back().decoded->samples;
    }

    /// What the synthesiser wrote before the encoder had it.
    static Wave synthesised(const std::string& name) {
        const auto file = rt::readBundle(embedded::game_syntheses()).at(name + ".wav");
        // The word "data" is followed by a length of four bytes and then by 16-bit samples up to
        // the end of the file. With the word at byte 36, a file of 244 bytes holds (244 - 36 - 8)
        // / 2 = 100 samples, the first at byte 44.
        const auto data = rt::asText(file).find("data");
        Wave samples((file.size() - data - 8) / 2);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const std::size_t at = data + 8 + 2 * i;
            // The low byte comes first, and the cast to int16 restores the sign: bytes 0x00 0xC0
            // make 0xC000, which is -16384 and gives -0.5.
            samples[i] = static_cast<float>(static_cast<std::int16_t>(file[at] | file[at + 1] << 8)) / 32768;
        }
        return samples;
    }

    static float peakOf(std::span<const float> samples) {
        return std::transform_reduce(
            samples.begin(), samples.end(), 0.0F, [](float a, float b) { return std::max(a, b); },
            [](float x) { return std::abs(x); });
    }

    static double energyOf(std::span<const float> samples) {
        // Samples are widened to double before squaring, so that a long sum of small squares keeps
        // its precision.
        return std::transform_reduce(samples.begin(), samples.end(), 0.0, std::plus<>(),
                                     [](float x) { return double{x} * x; });
    }

    rt::Library library{embedded::game_sounds()};
};

const std::string EFFECTS[] = {"Hit1", "Hit2", "Hit3", "Fail", "Help", "WinLevel", "Click"};

TEST_F(SoundTest, EffectsAreAudibleUnclippedAndBeginAndEndInSilence) {
    for (const std::string& name : EFFECTS) {
        const Wave samples = played("AssetSound" + name);
        EXPECT_THAT(peakOf(samples), testing::AllOf(testing::Gt(0.5), testing::Lt(0.95))) << name;
        EXPECT_LT(std::abs(samples.front()), 0.002) << name;
        EXPECT_LT(peakOf(std::span(samples).last(20)), 0.002) << name;
    }
}

TEST_F(SoundTest, DecodedSoundsKeepTheSynthesisersLengthAndStayCloseToIt) {
    std::vector<std::string> names{"Game"};
    names.insert(names.end(), std::begin(EFFECTS), std::end(EFFECTS));
    for (const std::string& name : names) {
        const Wave source = synthesised("AssetSound" + name);
        const Wave decoded = played("AssetSound" + name);
        // Has to hold before the subtraction: transform stops at the shorter range and would leave
        // the rest of error at zero, as if it matched perfectly.
        ASSERT_EQ(decoded.size(), source.size()) << name;
        EXPECT_EQ(library.sound("AssetSound" + name)->count, source.size()) << name;
        Wave error(source.size());
        std::ranges::transform(source, decoded, error.begin(), std::minus<>());
        // A sample late or early would cost far more than the encoder does.
        const double ratio = 10 * std::log10(energyOf(source) / energyOf(error));
        RecordProperty("snr_" + name, std::to_string(ratio));
        // In decibels: 30 means that the error carries a thousandth of the source's energy, as 10
        // * log10(1000) = 30.
        EXPECT_GE(ratio, 30) << name;
    }
}

TEST_F(SoundTest, MusicLoopsWithoutAClick) {
    const Wave samples = played("AssetSoundGame");
    EXPECT_GE(library.sound("AssetSoundGame")->milliseconds(), 30'000);
    EXPECT_LT(peakOf(samples), 0.95);

    // The last chord still rings at the seam, and the wave runs across it as smoothly as it ran up to it.
    const auto ending = std::span(samples).last(500);
    EXPECT_GT(peakOf(ending), 0.006);
    // How far the middle sample lies off a straight line: 0.1, 0.2, 0.3 gives 0, while 0.1, 0.2,
    // 0.1 gives 0.2. A jump in the wave shows as a large value.
    const auto bend = [](float before, float at, float after) { return std::abs(before - 2 * at + after); };
    float usualBend = 0;
    // A bend needs two earlier samples, so the 500 samples give 498 bends.
    for (std::size_t i = 2; i < ending.size(); ++i) {
        usualBend = std::max(usualBend, bend(ending[i - 2], ending[i - 1], ending[i]));
    }
    // Takes the last two samples and then the first, in the order a loop plays them; the seam may
    // bend no more than the sharpest place before it.
    EXPECT_LE(bend(ending[ending.size() - 2], ending.back(), samples.front()), usualBend);
}

}  // namespace
