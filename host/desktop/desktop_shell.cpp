/*
 * Carries out the requests that need a file or the desktop's link opener. Files go to a path from
 * `freshPath`, which drops any folder in the name and numbers a name already taken.
 */
#include "host/desktop/desktop_shell.h"

#include "host/desktop/folders.h"
#include "host/native/files.h"
#include "runtime/data/error.h"
#include "runtime/data/text.h"
#include "runtime/platform/host.h"

namespace host {

void DesktopShell::openUrl(const std::string& url, const std::string& /*window*/) {
    // SDL passes the address to xdg-open as one argument; no shell reads it.
    if (SDL_OpenURL(url.c_str()) != 0)
        rt::trace(std::string("A link could not be opened: ") + SDL_GetError());
}

void DesktopShell::saveFile(const std::string& name, rt::ByteView content) {
    writeFile(freshPath(downloadsFolder(), name), content);
}

void DesktopShell::addToPictureRoll(const rt::Canvas& picture) {
    writeFile(freshPath(picturesFolder(), "Fernquill.png"), rt::host().graphics().encodePng(picture));
}

// Failure is traced here, while the two functions above let `rt::Error` through to their caller.
void DesktopShell::printPage(const rt::Canvas& picture, double width, double height) {
    try {
        const std::filesystem::path file = freshPath(cacheFolder(), "Fernquill.pdf");
        writePdfPage(file, picture, width, height);
        // The encoding covers the slashes too, and they are put back so that the address keeps its
        // folders.
        openUrl("file://" + rt::replaceAll(rt::percentEncode(file.string()), "%2F", "/"), {});
    } catch (const rt::Error& error) {
        rt::trace(std::string("The picture could not be printed: ") + error.what());
    }
}

}  // namespace host
