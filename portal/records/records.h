#pragma once

#include <mutex>

#include "portal/records/accounts.h"
#include "portal/records/medals.h"
#include "portal/records/pictures.h"
#include "portal/records/scores.h"
#include "portal/records/shared_items.h"

namespace portal {

/// Everything that the portal remembers. It is reached only through a `Transaction`.
class Records {
public:
    /// Makes the tables when they are missing. Throws `rt::Error`.
    Records(const std::filesystem::path& file, Clock clock);

private:
    friend class Transaction;

    std::mutex mutex_;
    Database database_;
    Clock clock_;
};

/// Sole use of the records, among threads and among processes. Without `commit` it changes nothing.
class Transaction {
public:
    explicit Transaction(Records& records);
    ~Transaction() { database.rollBack(); }

    /// When it returns, the changes are on the disk.
    void commit() { database.query("COMMIT"); }
    /// The key of a board or medal of the catalog. It is the same for every player and on every run, because
    /// a game learns the medals' keys once, and may do so before anyone has signed in.
    std::string submitKey(const std::string& subject);

    Database& database;
    Accounts accounts{database};
    Scores scores{database};
    Medals medals{database};
    SharedItems sharedItems{database};
    Pictures pictures{database};
    const Time now;

private:
    std::lock_guard<std::mutex> lock_;
};

}  // namespace portal
