/*
 * Checks that a click on a mode leaves exactly one mode ticked, in memory and in the save. The
 * first test forks a copy of the process that clicks without end, kills it after a random delay
 * and decodes what it left on disk; the second counts the writes of single clicks, installed and
 * in a browser. The two belong together: if a click took two writes, a kill between them could
 * leave no mode or two modes ticked.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include "runtime/data/amf3.h"
#include "runtime/data/compression.h"
#include "tests/game/game_test.h"

namespace {

using game::numberOf;

constexpr int MODES = 3;

class SavesTest : public GameTest {
protected:
    /// From the main menu to the choice of mode, with every mode open.
    void openEveryMode() {
        for (int mode = 2; mode <= MODES; ++mode) game::setVariable("unlock_type_" + std::to_string(mode), 1);
        player.follow("btn_play");
    }

    static void chooseMode(Player& player, int mode) { player.press("btn_type_" + std::to_string(mode)); }

    /// The modes ticked in memory.
    static int tickedModes() {
        int ticked = 0;
        for (int mode = 1; mode <= MODES; ++mode)
            ticked += numberOf("select_type_" + std::to_string(mode)) == 1;
        return ticked;
    }
};

}  // namespace

TEST_F(SavesTest, AModeClickKilledAtRandomLeavesExactlyOneModeTicked) {
    constexpr int KILLS = 60;
    const std::filesystem::path folder = tempFolder() / "data";
    // Set before the first fork, so that the copies write to the folder that the parent reads.
    headless.storage().useFolder(folder);
    // Seeded by default, so the delays repeat from run to run, though where a kill lands still
    // depends on scheduling.
    std::minstd_rand random;
    for (int run = 0; run < KILLS; ++run) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        // Output still buffered at the fork would exist in both processes and could be printed
        // twice.
        std::fflush(nullptr);
        const pid_t copy = fork();
        ASSERT_GE(copy, 0);
        if (copy == 0) {
            // Each copy starts from what the one before it left.
            try {
                player.start();
                openEveryMode();
                // Tells the parent that the clicks are about to begin, so that the random delay is
                // not spent on start-up.
                const char ready = 1;
                if (write(ends[1], &ready, 1) != 1) _exit(EXIT_FAILURE);
                // Clicks 0, 1, 2, 3 choose modes 1, 2, 3, 1, so consecutive clicks always change
                // the mode.
                for (int click = 0;; ++click) chooseMode(player, click % MODES + 1);
            } catch (const std::exception& error) {
                std::fprintf(stderr, "%s\n", error.what());
            }
            // Leaves at once, so that the copy does not carry on with the parent's loop and
            // checks.
            _exit(EXIT_FAILURE);
        }
        // With the parent's write end closed, a copy that dies early makes read() return 0 instead
        // of blocking for ever.
        close(ends[1]);
        char ready = 0;
        ASSERT_EQ(read(ends[0], &ready, 1), 1) << "The copy did not reach the choice of mode.";
        close(ends[0]);
        usleep(random() % 20'000);
        kill(copy, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(copy, &status, 0), copy);
        ASSERT_TRUE(WIFSIGNALED(status)) << "The copy ended by itself.";

        const rt::Value saved = rt::decodeAmf3(rt::decompress(headless.storage().read("fernquill").value()));
        std::string ticks;
        for (int mode = 1; mode <= MODES; ++mode)
            ticks += saved["so_value_nameselect_type_" + std::to_string(mode)].toString();
        ASSERT_EQ(std::ranges::count(ticks, '1'), 1)
            << "after kill " << run + 1 << " the modes are " << ticks;
    }
}

class SavesOnEachRoadTest : public SavesTest, public testing::WithParamInterface<bool> {};

TEST_P(SavesOnEachRoadTest, AModeClickIsOneWrite) {
    if (GetParam()) headless.playBrowser();
    player.start();
    openEveryMode();
    for (const int mode : {2, 3, 1}) {
        const int before = headless.storage().writeCount;
        chooseMode(player, mode);
        EXPECT_EQ(headless.storage().writeCount - before, 1) << "choosing mode " << mode;
        EXPECT_EQ(numberOf("select_type_" + std::to_string(mode)), 1);
        EXPECT_EQ(tickedModes(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Road, SavesOnEachRoadTest, testing::Values(false, true),
                         [](const auto& browser) { return browser.param ? "Browser" : "Installed"; });
