/*
 * Listens to the game's sound as numbers. One test measures each effect by itself against the
 * music at the shipped volumes, the others take the stream that the mixer has played and check its
 * loudness, its peaks, the smoothness of fades and the exact gain at each tick of a fade.
 * Positions in the stream come from the simulated clock in milliseconds, and the stream holds two
 * values for each frame, left then right.
 */
#include "api/api.h"
#include "embedded/game_sounds.h"
#include "framework/core/model/media/music.h"
#include "framework/framework.h"
#include "framework/ini_params.h"
#include "host/native/sound_decoder.h"
#include "runtime/media/library.h"
#include "tests/game/game_test.h"
#include "tests/support/loudness.h"

namespace {

using namespace support;

const std::string MUSIC = "AssetSoundGame";

class MixTest : public GameTest {
protected:
    /// A sound of the game alone, as the mixer plays it in the middle at that volume.
    std::vector<float> alone(const std::string& name, double volume) {
        const auto sound = library.sound(name);
        if (!sound) throw std::runtime_error("there is no " + name);
        std::vector<float> stereo;
        for (const float sample : host::decodeSound(*sound).samples) {
            // The decoded sound has one channel and the mixer's stream two, so each sample is
            // written twice: 0.5 at a volume of 0.4 becomes 0.2, 0.2.
            stereo.insert(stereo.end(), 2, static_cast<float>(sample * volume));
        }
        return stereo;
    }

    static double soundVolume() { return framework::VerimondFramework::ini_params()->sound_volume(); }
    static double musicVolume() { return framework::VerimondFramework::ini_params()->music_volume(); }

    /// What has been played so far, from the beginning.
    std::vector<float> playedUntilNow() const { return headless.audio().played(0, rt::now()); }

    rt::Library library{embedded::game_sounds()};
};

TEST_F(MixTest, AtTheShippedVolumesEveryEffectStandsOverTheMusicAndTheClickNearIt) {
    player.start();
    const double music = integratedLoudness(alone(MUSIC, musicVolume()));
    RecordProperty("music_lufs", std::to_string(music));
    const struct {
        std::string name;
        /// Over the music's integrated loudness, in LU.
        double atLeast;
    } effects[] = {{"AssetSoundHit1", 4},  {"AssetSoundHit2", 4}, {"AssetSoundHit3", 4},
                   {"AssetSoundFail", 4},  {"AssetSoundHelp", 4}, {"AssetSoundWinLevel", 4},
                   {"AssetSoundClick", -3}};
    for (const auto& [name, atLeast] : effects) {
        const double loudest = loudestMomentary(alone(name, soundVolume()));
        RecordProperty(name + "_lufs", std::to_string(loudest));
        EXPECT_GE(loudest - music, atLeast) << name << " at " << loudest << " LUFS, the music at " << music;
    }
}

TEST_F(MixTest, ALevelPlaysTheMusicAtItsShippedLoudnessAndNothingComesNearFullScale) {
    player.start();
    player.beginMode(Player::Easy);
    const double begun = rt::now();
    // In milliseconds. No effect may sound in this stretch, as its loudness is compared with that
    // of the bare track.
    constexpr double MUSIC_ALONE = 8000;
    advance(MUSIC_ALONE);
    player.findDifference();
    advance(1000);
    player.click(player.emptySpot());
    advance(1000);
    player.press("btn_hint");
    player.winLevel();
    advance(4000);
    const std::vector<std::string> played = headless.audio().playedNames();
    EXPECT_THAT(played, testing::Contains(testing::StartsWith("AssetSoundHit")));
    EXPECT_THAT(played, testing::IsSupersetOf({"AssetSoundFail", "AssetSoundHelp", "AssetSoundWinLevel"}));

    const std::vector<float> level = headless.audio().played(begun, rt::now());
    // The same stretch of the track at the shipped volume, since the menu began it.
    const auto& music = headless.audio().sounds().front();
    ASSERT_EQ(music.name, MUSIC);
    const auto frameAt = [](double at) { return static_cast<std::size_t>(std::llround(at * 44.1)); };
    // Both moments are rounded to frames before they are subtracted. Music begun at 1000 and a
    // level at 3000 give 132300 - 44100 = 88200 frames into the track.
    const std::size_t into = frameAt(begun) - frameAt(music.beginsAt), frames = frameAt(MUSIC_ALONE);
    const std::vector<float> track = alone(MUSIC, musicVolume());
    // Offsets and lengths are doubled because a frame is two floats: 8000 ms are 352800 frames and
    // 705600 values.
    EXPECT_NEAR(integratedLoudness(std::span(level).first(2 * frames)),
                integratedLoudness(std::span(track).subspan(2 * into, 2 * frames)), 0.1);
    const double peak = truePeak(level);
    RecordProperty("true_peak", std::to_string(peak));
    EXPECT_LT(peak, -1);
}

TEST_F(MixTest, MusicFadesInAndOutAndFollowsItsSwitchWithoutAClick) {
    player.start();
    // Effects are switched off first, so that only the music and its fades are in the stream that
    // is measured.
    api::VerimondApi::setSound(false);
    advance(3000);
    api::VerimondApi::setMusic(false);
    // Each wait lets the fade before it run out, so every switch starts from a settled volume.
    advance(2000);
    api::VerimondApi::setMusic(true);
    advance(3000);
    framework::VerimondFrameworkMusic::instance().stopAllMusic();
    advance(2000);
    ASSERT_THAT(headless.audio().audibleNames(), testing::IsEmpty());

    // A sudden jump in volume spreads into the high frequencies, where the music's own sound hides
    // it least.
    const double loudest = loudestHighWindow(playedUntilNow());
    RecordProperty("loudest_high_window", std::to_string(loudest));
    EXPECT_LT(loudest, -80);
}

}  // namespace

TEST_F(MixTest, BetweenItsRampsAFadeRestsOnTheValueOfEachTick) {
    player.start();
    advance(1500);
    const auto& music = headless.audio().sounds().front();
    ASSERT_EQ(music.name, MUSIC);
    const std::vector<float>& decoded = music.decoded->samples;
    // The stream starts at the moment the music does, so the same frame number means the same
    // sample in both.
    const std::vector<float> stream = headless.audio().played(music.beginsAt, rt::now());

    // The gain, wherever the music is loud enough to tell it; a run of 5 ms without a change is a rest.
    std::vector<double> rests;
    double gain = -1;
    std::size_t since = 0;
    for (std::size_t frame = 0; frame < stream.size() / 2; ++frame) {
        // Dividing by a sample close to zero would blow rounding errors up into false changes of
        // gain.
        if (std::abs(decoded[frame]) < 0.002) continue;
        const double now = stream[2 * frame] / decoded[frame];
        if (std::abs(now - gain) > 1e-5) {
            gain = now;
            // At 44.1 frames a millisecond, 220 frames are 5 ms. Testing for exactly 220 notes a
            // longer rest only once, and a gain of 0 is the silence before the fade.
            since = frame;
        } else if (frame - since == 220 && gain > 0) {
            rests.push_back(gain);
        }
    }
    // With a step of 10, each tick closes a tenth of the way, and the last jumps.
    std::vector<testing::Matcher<double>> ticks;
    // The rests go 0.1, 0.19, 0.271 and so on up to 0.891 at tick 21; the next one is 1 itself,
    // which makes 22 in this order.
    for (int tick = 1; tick < 22; ++tick) ticks.push_back(testing::DoubleNear(1 - std::pow(0.9, tick), 1e-5));
    ticks.push_back(testing::DoubleNear(1, 1e-5));
    EXPECT_THAT(rests, testing::ElementsAreArray(ticks));
}
