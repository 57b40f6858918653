/*
 * Saves from forked processes into one real folder, while the test process watches from outside.
 * One test kills the saving process at changing moments and compares the file with the last save
 * that was reported through a pipe; the other lets two processes save at once and counts what both
 * left behind. The parent reads the file itself through saved(), so it does not depend on a store
 * of its own.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include "runtime/data/amf3.h"
#include "runtime/data/compression.h"
#include "runtime/store/store.h"
#include "tests/support/headless_test.h"

namespace {

/// Real processes that save to one real folder.
class SavingTest : public support::HeadlessTest {
protected:
    SavingTest() { headless.storage().useFolder(folder); }

    // The child plays and leaves through _exit, so it never returns into the test runner or runs
    // the fixture's clean-up on the parent's folder.
    static pid_t startCopy(const std::function<void(rt::Store&)>& play) {
        const pid_t copy = fork();
        if (copy < 0) throw std::runtime_error("cannot start a process");
        if (copy > 0) return copy;
        play(rt::Store::open("game"));
        _exit(EXIT_SUCCESS);
    }

    // Gives the raw wait status: 0 after a successful exit, and the bare signal number after a
    // kill without a core dump, which is why callers can compare it with SIGKILL.
    static int statusOf(pid_t copy) {
        int status = -1;
        waitpid(copy, &status, 0);
        return status;
    }

    static void flushOrExit(rt::Store& store) {
        if (!store.flush()) _exit(EXIT_FAILURE);
    }

    /// Throws when the file is missing or damaged.
    rt::Value saved() { return rt::decodeAmf3(rt::decompress(headless.storage().read("game").value())); }

    const std::filesystem::path folder = tempFolder() / "data";
};

}  // namespace

TEST_F(SavingTest, AKilledSaveLeavesTheOldStateOrTheNew) {
    std::minstd_rand random;
    for (int kills = 0; kills < 200; ++kills) {
        // The copy tells the number of each save that it has finished.
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t copy = startCopy([&](rt::Store& store) {
            for (int number = store.get("first").toInt() + 1;; ++number) {
                store.set("first", number);
                store.set("last", number);
                flushOrExit(store);
                if (write(ends[1], &number, sizeof number) < 0) return;
            }
        });
        // While the parent kept its own writing end open, reading would never come to an end after
        // the copy's death.
        close(ends[1]);
        int finished = 0;
        const auto hear = [&] { return read(ends[0], &finished, sizeof finished) > 0; };
        // Waits for the first finished save, so that there is a file to read after the kill.
        EXPECT_TRUE(hear());
        usleep(random() % 3000);
        kill(copy, SIGKILL);
        ASSERT_EQ(statusOf(copy), SIGKILL);
        while (hear()) continue;
        close(ends[0]);

        const auto state = [](int number) { return rt::Value(rt::Map{{"first", number}, {"last", number}}); };
        // The kill can fall between a flush and its report. If the last number heard is 7, the
        // file may hold 7 or 8, but both fields must agree.
        ASSERT_THAT(saved(), testing::AnyOf(state(finished), state(finished + 1)));
    }
    EXPECT_LE(std::distance(std::filesystem::directory_iterator(folder), {}), 2) << "Drafts pile up.";
}

TEST_F(SavingTest, TwoCopiesKeepEachOthersChanges) {
    constexpr int SAVES_EACH = 100;
    const auto saveAs = [](const std::string& player) {
        return startCopy([&](rt::Store& store) {
            for (int number = 0; number < SAVES_EACH; ++number) {
                store.set(player + std::to_string(number), true);
                store.setField("shared", player + std::to_string(number), true);
                flushOrExit(store);
            }
        });
    };
    // The list is built in full before the loop starts, so both copies are running before the
    // first wait.
    for (const pid_t copy : {saveAs("Ann"), saveAs("Bob")}) EXPECT_EQ(statusOf(copy), 0);
    // Two hundred keys of the players' own and "shared" make 201.
    EXPECT_EQ(saved().size(), 2U * SAVES_EACH + 1);
    EXPECT_EQ(saved()["shared"].size(), 2U * SAVES_EACH);
}
