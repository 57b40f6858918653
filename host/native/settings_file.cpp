/*
 * Reads a settings file and lays it over the settings in force; an unreadable file and rejected
 * content both end in an error prefixed with the path.
 */
#include "host/native/settings_file.h"

#include "host/native/files.h"
#include "runtime/data/error.h"
#include "runtime/data/settings.h"

namespace host {

void applySettingsFile(const std::filesystem::path& path) {
    const auto content = readFile(path);
    try {
        if (!content) throw rt::Error("the file cannot be read");
        rt::settings().apply(rt::asText(*content));
    } catch (const rt::Error& error) {
        throw rt::Error(path.string() + ": " + error.what());
    }
}

}  // namespace host
