/*
 * Finds the user's folders from the environment, the desktop's own list and the usual names, in
 * that order of trust where they apply. Nothing is created except by `freshPath`.
 */
#include "host/desktop/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "host/native/files.h"
#include "runtime/data/error.h"
#include "runtime/data/text.h"

namespace host {

namespace {

namespace fs = std::filesystem;

/// A relative path in a variable does not count.
fs::path fromEnvironment(const char* variable, const fs::path& fallback) {
    // Unset, empty and relative values all give the fallback.
    const char* value = std::getenv(variable);
    return value && *value == '/' ? value : fallback;
}

fs::path home() {
    const passwd* user = getpwuid(getuid());
    return fromEnvironment("HOME", user ? user->pw_dir : "/");
}

/// The desktop lists its translated folder names in lines like XDG_PICTURES_DIR="$HOME/Bilder".
fs::path userFolder(const std::string& key, const char* usualName) {
    // A list that cannot be read counts as empty, which leads to the usual name under the home
    // folder.
    const fs::path list = fromEnvironment("XDG_CONFIG_HOME", home() / ".config") / "user-dirs.dirs";
    const rt::Bytes content = readFile(list).value_or(rt::Bytes());
    for (const std::string& line : rt::split(rt::asText(content), "\n")) {
        // The match includes the opening quote, so the split below has a second part. With the
        // home /home/me, "$HOME/Bilder" becomes /home/me/Bilder.
        if (!line.starts_with(key + "=\"")) continue;
        fs::path folder = rt::replaceAll(rt::split(line, "\"")[1], "$HOME", home().string());
        if (folder.is_absolute()) return folder;
    }
    return home() / usualName;
}

}  // namespace

fs::path dataFolder() {
    return fromEnvironment("XDG_DATA_HOME", home() / ".local/share") / "fernquill";
}

fs::path cacheFolder() {
    return fromEnvironment("XDG_CACHE_HOME", home() / ".cache") / "fernquill";
}

fs::path picturesFolder() {
    return userFolder("XDG_PICTURES_DIR", "Pictures");
}

fs::path downloadsFolder() {
    return userFolder("XDG_DOWNLOAD_DIR", "Downloads");
}

std::vector<fs::path> packageFolders() {
    std::error_code ignored;
    // A program at /usr/bin/fernquill gives /usr/bin and /usr/share/fernquill.
    const fs::path folder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    return {folder, folder.parent_path() / "share/fernquill"};
}

fs::path freshPath(const fs::path& folder, const fs::path& name) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw rt::Error(folder.string() + ": " + error.message());
    // Just the last part of `name` counts. If Fernquill.png is taken, the next tries are
    // "Fernquill 2.png" and "Fernquill 3.png".
    fs::path path = folder / name.filename();
    for (int number = 2; fs::exists(path, error); ++number) {
        path = folder / (name.stem().string() + ' ' + std::to_string(number) + name.extension().string());
    }
    return path;
}

}  // namespace host
