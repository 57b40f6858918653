/*
 * Checks the reading of MP3 files from their headers and tags, and then their decoding to samples.
 * The tests start from a copy of one embedded second of silence, and some damage a few bytes of
 * it. Reading must give the length or refuse the file with a reason, while a failure in decoding
 * is reported and leaves an empty sound.
 */
#include <gmock/gmock.h>

#include "embedded/silence_mp3.h"
#include "host/native/sound_decoder.h"
#include "runtime/data/error.h"
#include "runtime/media/mp3_file.h"

namespace {

using testing::HasSubstr;

/// One second at 8000 samples a second, so MPEG 2.5 with its short frames.
rt::Bytes silence() {
    const rt::ByteView file = embedded::silence_mp3();
    return {file.begin(), file.end()};
}

std::shared_ptr<const rt::Samples> read(const rt::Bytes& file) {
    // The view passed to readMp3 points into this copy, and the owner passed with it lets the
    // result keep those bytes alive.
    const auto owner = std::make_shared<rt::Bytes>(file);
    return rt::readMp3("Beep", *owner, owner);
}

TEST(Mp3File, ItsInfoTagGivesTheLengthWithoutTheEncodersDelayAndPadding) {
    const auto sound = read(silence());
    EXPECT_EQ(sound->rate, 8000);
    EXPECT_EQ(sound->count, 8000U);
    EXPECT_EQ(sound->milliseconds(), 1000);
    // 640 samples of padding, of which the decoder's own delay takes 529.
    EXPECT_EQ(sound->padding, 111U);

    // The length is given because the text contains zero bytes, which would end it early. It is a
    // 10 byte tag header announcing 3 bytes of content, which the reader must skip.
    const rt::ByteView id3 = rt::asBytes(std::string_view("ID3\4\0\0\0\0\0\3abc", 13));
    rt::Bytes tagged(id3.begin(), id3.end());
    const rt::Bytes file = silence();
    tagged.insert(tagged.end(), file.begin(), file.end());
    EXPECT_EQ(read(tagged)->count, 8000U);
}

TEST(Mp3File, AnythingElseIsRefusedWithTheReason) {
    // Each damage is applied to a fresh copy. Clearing the top two bits of byte 3 turns mono into
    // stereo, and the info tag starts at 13, after a 4 byte header and 9 bytes of side
    // information. A cut at 100 ends before 0x85, so it gives the same reason as a change there.
    const std::pair<std::function<void(rt::Bytes&)>, const char*> damages[] = {
        {[](rt::Bytes& file) { std::ranges::copy(std::string_view("RIFF"), file.begin()); },
         "not an MP3 file"},
        {[](rt::Bytes& file) { file[1] = 0xE5; }, "not an MP3 file"},  // of Layer II
        {[](rt::Bytes& file) { file[3] &= 0x3F; }, "not mono"},
        {[](rt::Bytes& file) { file[13] = 'x'; }, "no info tag"},
        {[](rt::Bytes& file) { file[0x85] = 'x'; }, "does not say how much its encoder added"},
        {[](rt::Bytes& file) { file.resize(100); }, "does not say how much its encoder added"},
        {[](rt::Bytes& file) { file.resize(3); }, "not an MP3 file"},
        {[](rt::Bytes& file) { file[0x18] = 0; }, "holds no samples"},
    };
    for (const auto& [damage, reason] : damages) {
        rt::Bytes file = silence();
        damage(file);
        try {
            read(file);
            // Reached when nothing was thrown, and names the damage that went unnoticed.
            ADD_FAILURE() << reason;
        } catch (const rt::Error& error) {
            EXPECT_THAT(error.what(), testing::AllOf(testing::StartsWith("Beep "), HasSubstr(reason)));
        }
    }
}

TEST(Mp3File, SilenceDecodesToSilenceOfItsLength) {
    const auto decoded = host::decodeSound(*read(silence()));
    EXPECT_EQ(decoded.rate, 8000);
    // Stops the test on a wrong size, since an empty range has no maximum to take below.
    ASSERT_EQ(decoded.samples.size(), 8000U);
    // -80 dBFS.
    EXPECT_LT(std::ranges::max(decoded.samples, {}, [](float x) { return std::abs(x); }), 1e-4);
}

TEST(Mp3File, ASoundThatCannotBeDecodedIsReportedAndStaysSilent) {
    rt::Bytes file = silence();
    // The tag in the first frame survives, so reading still succeeds and the failure comes from
    // decoding.
    file.resize(0x200);  // The frames after the first are gone.
    std::vector<std::string> reports;
    host::DecodedSounds sounds([&](std::string_view line) { reports.emplace_back(line); });
    const auto sound = read(file);
    EXPECT_TRUE(sounds.of(sound)->samples.empty());
    // The failed result is kept: asking again gives the same object, and the list below holds one
    // report for all these calls.
    EXPECT_EQ(sounds.of(sound), sounds.of(sound));
    EXPECT_THAT(reports, testing::ElementsAre(HasSubstr("Beep cannot be decoded")));
}

}  // namespace
