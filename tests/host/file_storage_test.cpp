/*
 * Exercises the file storage on a real folder inside a temporary one. Each test starts with a
 * fresh storage object, writes under one or more names, and then looks at two things: what read()
 * gives back and how many files the folder holds. The count matters as much as the content, since
 * a leftover draft or a file written elsewhere shows up only there.
 */
#include "host/native/file_storage.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <thread>

#include "host/native/native_codecs.h"
#include "runtime/data/error.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;
using rt::toBytes;

namespace {

class FileStorageTest : public testing::Test {
protected:
    FileStorageTest() { host::installNativeCodecs(); }

    std::ptrdiff_t fileCount() const { return std::distance(fs::directory_iterator(folder), {}); }

    support::TempFolder temp;
    fs::path folder = temp.path() / "share" / "fernquill";
    host::FileStorage storage{folder};
};

}  // namespace

TEST_F(FileStorageTest, EveryNameIsAPrivateFileInsideTheFolder) {
    const std::string names[] = {"game", "", "..", "../out", "/tmp/out", "..%2Fout", std::string(500, 'n')};
    for (const std::string& name : names) {
        EXPECT_EQ(storage.read(name), std::nullopt) << name;
        storage.write(name, toBytes(name));
        // Reading through a second storage object shows that the content went to the folder and
        // not just into the first object.
        EXPECT_EQ(host::FileStorage(folder).read(name), toBytes(name));
        EXPECT_EQ(fs::status(storage.pathOf(name)).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write);
    }
    EXPECT_EQ(fileCount(), std::ssize(names));
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
}

TEST_F(FileStorageTest, AFullDiskKeepsTheOldContent) {
    storage.write("game", toBytes("old"));
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to 1000 bytes; keeping the hard one lets the process raise it
    // again afterwards.
    const rlimit tight{1000, usual.rlim_max};
    // By default this signal ends the process when a write crosses the limit; ignored, the write
    // fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_THROW(storage.write("game", rt::Bytes(5000)), rt::Error);
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(storage.read("game"), toBytes("old"));
    EXPECT_EQ(fileCount(), 1);
}

TEST_F(FileStorageTest, SettingAsideDestroysNothing) {
    for (const char* content : {"first", "second"}) {
        storage.write("game", toBytes(content));
        storage.setAside("game");
    }
    // The name has no content left here, so this third call must pass quietly and leave the count
    // at two.
    storage.setAside("game");
    EXPECT_EQ(storage.read("game"), std::nullopt);
    EXPECT_EQ(fileCount(), 2);
}

TEST_F(FileStorageTest, TwoWritersNeverMixTheirContent) {
    // Length and filling both differ, so a blend of the two would equal neither.
    const rt::Bytes contents[] = {rt::Bytes(50000, 1), rt::Bytes(70000, 2)};
    const auto keepWriting = [&](int which) {
        host::FileStorage copy(folder);
        for (int i = 0; i < 20; ++i) {
            copy.write("game", contents[which]);
            const auto found = copy.read("game");
            EXPECT_TRUE(found == contents[0] || found == contents[1]);
        }
    };
    const std::jthread other(keepWriting, 0);
    keepWriting(1);
}
