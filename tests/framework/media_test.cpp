#include "tests/framework/fixture_app.h"

using namespace support;
using namespace testing;

namespace {

class Media : public FixtureApp {
protected:
    Media() { bootWithEngine(); }

    std::vector<std::string> audible() { return headless.audio().audibleNames(); }
    const host::RecordingAudio::Sound& sound(std::size_t index) {
        return headless.audio().sounds().at(index);
    }
    // A tick is a thirtieth of a second. The extra millisecond carries the clock just past the
    // last one: 21 ticks advance 701 milliseconds.
    void advanceTicks(int ticks) { advance(ticks * 1000.0 / 30 + 1); }
};

TEST_F(Media, UnnamedSoundsOfOneInstantAllSoundAndFollowTheSwitch) {
    perform({{"play_sound", "Beep"}, {"play_sound", "sounds::Tune", "", "-1", "0.5"}});
    EXPECT_THAT(audible(), ElementsAre("Beep", "Tune"));
    api::VerimondApi::setSound(false);
    EXPECT_THAT(audible(), IsEmpty());
    api::VerimondApi::setSound(true);
    EXPECT_EQ(sound(1).transform, (rt::SoundTransform{0.25, -1}));
    advance(1100);
    EXPECT_THAT(audible(), IsEmpty());
}

TEST_F(Media, AChannelRestartsOnlyWhenItsLoopFlagChanges) {
    // The second request finds the channel playing with the same flag, so Beep goes on although
    // Tune is named.
    perform({{"play_sound", "Beep", "one"}, {"play_sound", "Tune", "one", "1"}});
    EXPECT_THAT(audible(), ElementsAre("Beep"));
    EXPECT_EQ(sound(0).transform.pan, 1);
    advance(400);
    perform({{"play_sound", "Tune", "one", "0", "1", "1"}, {"play_sound", "Beep", "two", "0", "1", "1"}});
    // The changed flag puts Tune in Beep's place, starting at the 400 milliseconds already played.
    EXPECT_NEAR(sound(1).startMilliseconds, 400, 1);
    advance(5000);
    perform({{"stop_sound", "two"}});
    EXPECT_THAT(audible(), ElementsAre("Tune"));
    perform({{"stop_all_sounds"}});
    EXPECT_THAT(audible(), IsEmpty());
}

TEST_F(Media, MusicFadesFromTrackToTrackWithoutRestarting) {
    const std::size_t idle = rt::scheduledCount();
    perform({{"play_music", "Tune"}});
    advanceTicks(21);
    EXPECT_NEAR(sound(0).transform.volume, 0.89, 0.01);
    advanceTicks(1);
    EXPECT_EQ(sound(0).transform.volume, 1);

    // Tune is playing already, so asking again starts nothing and Beep becomes sound 1.
    perform({{"play_music", "Tune"}, {"play_music", "Beep", "0", "0", "0.5", "0.25"}});
    advanceTicks(1);
    EXPECT_EQ(sound(1).transform.volume, 0.5);
    EXPECT_THAT(audible(), ElementsAre("Tune", "Beep"));
    advance(1000);
    EXPECT_THAT(audible(), ElementsAre("Beep"));
    perform({{"stop_music", "Beep"}});
    advance(100);
    EXPECT_THAT(audible(), IsEmpty());
    // Neither the fades nor the stopped tracks may leave a timer behind.
    EXPECT_EQ(rt::scheduledCount(), idle);
}

TEST_F(Media, MusicWaitsInSilenceForItsSwitch) {
    api::VerimondApi::setMusic(false);
    perform({{"play_music", "Tune"}});
    advance(1000);
    EXPECT_THAT(audible(), IsEmpty());
    api::VerimondApi::setMusic(true);
    advance(1000);
    EXPECT_THAT(audible(), ElementsAre("Tune"));
    perform({{"stop_all_musics"}});
    advance(1000);
    EXPECT_THAT(audible(), IsEmpty());
}

}  // namespace
