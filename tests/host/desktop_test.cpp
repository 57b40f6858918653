#include "host/desktop/folders.h"
#include "host/desktop/mixer.h"
#include "host/desktop/pdf_page.h"
#include "host/native/files.h"
#include "runtime/data/error.h"
#include "tests/support/headless_test.h"

namespace {

using namespace host;
using testing::ElementsAre;

/// A quarter, a half and three quarters of full scale.
std::shared_ptr<const DecodedSound> ramp(int rate) {
    return std::make_shared<DecodedSound>(DecodedSound{rate, {0.25, 0.5, 0.75}});
}

std::vector<float> mixed(Mixer& mixer, std::size_t frames) {
    std::vector<float> output(frames * 2, 9);
    mixer.mix(output);
    return output;
}

TEST(Mixer, StartsInTheMiddleAndRepeatsFromTheBeginningWithoutAGap) {
    Mixer mixer;
    mixer.play(ramp(Mixer::RATE), 2000.0 / Mixer::RATE, 1, {.pan = -1});
    EXPECT_THAT(mixed(mixer, 2), ElementsAre(0.75, 0, 0.25, 0));
    EXPECT_THAT(mixed(mixer, 3), ElementsAre(0.5, 0, 0.75, 0, 0, 0));
}

TEST(Mixer, ResamplesSumsAndClipsVoicesUntilTheyAreStopped) {
    Mixer mixer;
    const auto slow = mixer.play(ramp(Mixer::RATE / 2), 0, 0, {});
    EXPECT_THAT(mixed(mixer, 2), ElementsAre(0.25, 0.25, 0.375, 0.375));
    const auto loud = mixer.play(ramp(Mixer::RATE), 0, 0, {.volume = 4, .pan = 0.75});
    EXPECT_THAT(mixed(mixer, 1), ElementsAre(0.75, 1));
    mixer.stop(loud);
    mixer.setTransform(slow, {.volume = 0.5});
    EXPECT_THAT(mixed(mixer, 1), ElementsAre(0.3125, 0.3125));
}

using Desktop = support::HeadlessTest;

TEST_F(Desktop, FoldersFollowTheUsersChoicesAndNoFileIsOverwritten) {
    const auto& home = tempFolder();
    setenv("HOME", home.c_str(), true);
    setenv("XDG_CONFIG_HOME", home.c_str(), true);
    setenv("XDG_DATA_HOME", "relative", true);
    writeFile(home / "user-dirs.dirs", rt::asBytes("# comment\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n"));
    EXPECT_EQ(dataFolder(), home / ".local/share/fernquill");
    EXPECT_EQ(downloadsFolder(), home / "Downloads");

    writeFile(freshPath(picturesFolder(), "a.png"), {});
    EXPECT_EQ(freshPath(picturesFolder(), "../a.png"), home / "Bilder/a 2.png");
}

TEST_F(Desktop, PrintsToAPdfOrSaysWhyNot) {
    writePdfPage(tempFolder() / "page.pdf", headless.paint(), 400, 300);
    EXPECT_THAT(std::string(rt::asText(*readFile(tempFolder() / "page.pdf"))),
                testing::HasSubstr("/Width 640"));
    EXPECT_THROW(writePdfPage(tempFolder() / "no/page.pdf", headless.paint(), 400, 300), rt::Error);
}

}  // namespace
