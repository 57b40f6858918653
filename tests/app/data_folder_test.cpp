/*
 * Runs the game on a data folder that cannot be written, and on one that two processes open
 * together. The obstacles are real limits of the operating system, so they are raised in processes
 * that end with them.
 */
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "engine/register.h"
#include "runtime/data/error.h"
#include "tests/player/player.h"
#include "tests/portal_support/test_portal.h"
#include "tests/support/headless_test.h"

namespace fs = std::filesystem;
using namespace testing;
using support::Player;
using support::TestPortal;

namespace {

class DataFolderTest : public support::HeadlessTest {
protected:
    DataFolderTest() { engine::registerEngine(); }

    /// The obstacle is raised in a process of its own, after a run that went well.
    void expectPlayDespite(const std::function<void()>& obstacle, int reason) {
        // The first run leaves a good store behind, so the second meets the obstacle with existing
        // data.
        runThenRestart([&] { player.start(); });
        runThenRestart([&] {
            obstacle();
            EXPECT_THROW(TestPortal(folder, headless.http()), rt::Error);
            player.start();
            player.beginMode(Player::Easy);
            player.winLevel();
            player.findDifference();
            EXPECT_THAT(headless.logLines,
                        Contains(AllOf(HasSubstr("could not be written"), HasSubstr(std::strerror(reason)))));
        });
        // Permissions belong to the folder and outlive the process that changed them, so they are
        // restored before the last, clean start.
        fs::permissions(folder, fs::perms::owner_all);
        player.start();
        EXPECT_THAT(headless.logLines, Each(Not(HasSubstr("The store"))));
    }

    const fs::path folder = tempFolder() / "data";
    Player player{headless};
};

}  // namespace

TEST_F(DataFolderTest, AFullDiskIsReportedAndTheGamePlaysOn) {
    expectPlayDespite(
        [] {
            const rlimit tenBytes{10, 10};
            // By default this signal ends a process that exceeds the size limit; when it is
            // ignored, the write fails with EFBIG instead.
            std::signal(SIGXFSZ, SIG_IGN);
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tenBytes), 0);
        },
        EFBIG);
}

TEST_F(DataFolderTest, AReadOnlyFolderIsReportedAndTheGamePlaysOn) {
    expectPlayDespite(
        [&] {
            // Read and execute still let the folder be listed and entered, but no file can be
            // created in it.
            fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
            // Without its capabilities even root is bound by that.
            __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
            // Version 3 of the call takes two structures, for the low and high 32 capabilities;
            // zeros drop them all.
            const __user_cap_data_struct none[2]{};
            ASSERT_EQ(syscall(SYS_capset, &header, none), 0);
        },
        EACCES);
}

TEST_F(DataFolderTest, TwoCopiesThatStartAtOnceShareTheLocalPortal) {
    constexpr std::size_t LEVELS_EACH = 20;
    // The portal is opened inside the function, hence after the fork, so the processes share the
    // files but no connection.
    const auto share = [&](const std::string& nickname) {
        TestPortal portal(folder, headless.http());
        for (std::size_t count = 0; count < LEVELS_EACH; ++count) portal.addLevel(nickname, "text");
    };
    const pid_t other = fork();
    ASSERT_NE(other, -1);
    share(other == 0 ? "Ann" : "Bob");
    // Leaves without running destructors or exit handlers, so the child neither continues the test
    // nor cleans up what the parent still uses.
    if (other == 0) _exit(EXIT_SUCCESS);
    int status = -1;
    waitpid(other, &status, 0);
    EXPECT_EQ(status, 0);

    TestPortal portal(folder, headless.http());
    // Two writers of 20 levels each must leave 40 rows; fewer would mean that one overwrote or
    // lost the other's work.
    EXPECT_THAT(portal.query("SELECT * FROM shared_items"), SizeIs(2 * LEVELS_EACH));
    EXPECT_THAT(portal.query("PRAGMA integrity_check"), ElementsAre(rt::Map{{"integrity_check", "ok"}}));
}
