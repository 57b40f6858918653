/*
 * Opens the records in the data folder, then starts a loopback server whose site works on them.
 * The members depend on each other in the header's order: the server needs the records, and the
 * address needs the port the server really took. Destruction runs backwards, so the server goes
 * while the records still exist.
 */
#include "portal/local_portal.h"

#include "portal/addresses.h"
#include "portal/http/loopback_server.h"
#include "portal/site.h"
#include "runtime/data/error.h"

namespace portal {

namespace {

std::unique_ptr<Records> openRecords(const Options& options) {
    namespace fs = std::filesystem;
    const fs::path& folder = options.dataFolder;
    try {
        // create_directories returns true only when it made the folder, so an existing one keeps
        // its permissions.
        std::error_code error;
        // It holds password hashes.
        if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
        if (error) throw rt::Error(error.message());
        return std::make_unique<Records>(folder / "portal.sqlite", options.clock);
    } catch (const rt::Error& error) {
        throw rt::Error(folder.string() + ": " + error.what());
    }
}

}  // namespace

LocalPortal::LocalPortal(const Options& options)
    : records_(openRecords(options)),
      server_(std::make_unique<LoopbackServer>(options.port, options.staticFolder,
                                               Site{*records_, rt::settings(), !options.staticFolder.empty()},
                                               options.patience)),
      address_("http://127.0.0.1:" + std::to_string(server_->port())) {}

LocalPortal::~LocalPortal() = default;

void LocalPortal::redirect(rt::Settings& settings) const {
    portal::redirect(settings, address_);
}

}  // namespace portal
