#include "portal/records/records.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>

#include "embedded/portal_schema.h"
#include "portal/catalog.h"
#include "runtime/data/digest.h"

namespace portal {

namespace {

constexpr std::string_view IN_MEMORY = ":memory:";

/// To the accounts of a file from before the nicknames' looks were kept, which keeps its rows.
void addSkeletonColumns(Database& database) {
    const rt::List columns = database.query("SELECT name FROM pragma_table_info('accounts')");
    const auto isSkeleton = [](const rt::Value& column) { return column["name"] == "skeleton"; };
    if (columns.empty() || std::ranges::any_of(columns, isSkeleton)) return;
    database.runScript("ALTER TABLE accounts ADD COLUMN skeleton TEXT");
    database.runScript("ALTER TABLE accounts ADD COLUMN folded_skeleton TEXT");
}

}  // namespace

// Two copies that start at once would both set the file up, and SQLite lets the second fail at once, rather
// than wait, while the first changes its journal. Where the lock cannot be had, as in a folder that cannot be
// written, setting up goes on without it.
Records::SetUpLock::SetUpLock(const std::filesystem::path& file) {
    if (file == IN_MEMORY) return;
    descriptor_ = ::open((file.string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor_ >= 0) ::flock(descriptor_, LOCK_EX);
}

Records::SetUpLock::~SetUpLock() {
    // Closing it lets the lock go.
    if (descriptor_ >= 0) ::close(descriptor_);
}

Records::Records(const std::filesystem::path& file, Clock clock)
    : file_(file), setUp_(std::in_place, file), database_(file), clock_(std::move(clock)) {
    Transaction setUp(*this);
    addSkeletonColumns(database_);
    database_.runScript(std::string(rt::asText(embedded::portal_schema())));
    setUp.accounts.updateSkeletons();
    const auto addKey = [this](const std::string& subject) {
        database_.query("INSERT OR IGNORE INTO submit_keys VALUES (?, ?)",
                        {subject, rt::secureRandomHex(16)});
    };
    for (const Board& board : catalog().boards) addKey(board.id);
    for (const Medal& medal : catalog().medals) addKey(medal.id);
    setUp.commit();
    setUp_.reset();
}

std::unique_ptr<Database> Records::lendReader() {
    if (file_ == IN_MEMORY) return nullptr;
    {
        const std::lock_guard lock(readersMutex_);
        if (!spareReaders_.empty()) {
            auto reader = std::move(spareReaders_.back());
            spareReaders_.pop_back();
            return reader;
        }
    }
    return std::make_unique<Database>(file_, Database::ReadOnly);
}

void Records::takeBack(std::unique_ptr<Database> reader) {
    const std::lock_guard lock(readersMutex_);
    spareReaders_.push_back(std::move(reader));
}

Transaction::Transaction(Records& records, Kind kind)
    : records_(records),
      reader_(kind == Reading ? records.lendReader() : nullptr),
      lock_(reader_ ? std::unique_lock<std::mutex>() : std::unique_lock(records.mutex_)),
      database(reader_ ? *reader_ : records.database_),
      now(records.clock_()) {
    // Taking the write lock later could fail at once, without waiting, when two processes want it.
    database.query(reader_ ? "BEGIN" : "BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    database.rollBack();
    if (reader_) records_.takeBack(std::move(reader_));
}

std::string Transaction::submitKey(const std::string& subject) {
    return database.queryRow("SELECT key FROM submit_keys WHERE subject = ?", {subject})["key"].textOr();
}

}  // namespace portal
