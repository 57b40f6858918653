/*
 * Points the desktop host's folder lookups at a temporary home and checks which folders and file
 * names come back, then prints one painted page to a PDF and to a path that cannot be written.
 */
#include "host/desktop/folders.h"
#include "host/desktop/pdf_page.h"
#include "host/native/files.h"
#include "runtime/data/error.h"
#include "tests/support/headless_test.h"

namespace {

using namespace host;

using Desktop = support::HeadlessTest;

TEST_F(Desktop, FoldersFollowTheUsersChoicesAndNoFileIsOverwritten) {
    const auto& home = tempFolder();
    setenv("HOME", home.c_str(), true);
    setenv("XDG_CONFIG_HOME", home.c_str(), true);
    // The XDG rules have a relative path ignored, so dataFolder() is expected to fall back to
    // .local/share below HOME.
    setenv("XDG_DATA_HOME", "relative", true);
    writeFile(home / "user-dirs.dirs", rt::asBytes("# comment\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n"));
    EXPECT_EQ(dataFolder(), home / ".local/share/fernquill");
    EXPECT_EQ(downloadsFolder(), home / "Downloads");

    // The empty a.png has to exist before the next call, because the taken name is what turns the
    // second answer into "a 2.png".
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
