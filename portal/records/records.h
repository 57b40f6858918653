#pragma once

#include <mutex>
#include <optional>
#include <vector>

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

    /// A connection of its own for a transaction that only reads; none for records that leave no trace, which
    /// only the writing connection sees.
    std::unique_ptr<Database> lendReader();
    void takeBack(std::unique_ptr<Database> reader);

    /// Held while the records are set up, and let go once they are.
    class SetUpLock {
    public:
        explicit SetUpLock(const std::filesystem::path& file);
        ~SetUpLock();
        SetUpLock(const SetUpLock&) = delete;
        SetUpLock& operator=(const SetUpLock&) = delete;

    private:
        int descriptor_ = -1;
    };

    const std::filesystem::path file_;
    std::mutex mutex_;
    std::optional<SetUpLock> setUp_;
    Database database_;
    Clock clock_;

    std::mutex readersMutex_;
    std::vector<std::unique_ptr<Database>> spareReaders_;
};

/// Sole use of the records for writing, among threads and among processes. One that only reads sees them as
/// they were when it began, and neither waits for a writing one nor holds one up. Without `commit` it changes
/// nothing.
class Transaction {
    // First, as the connection below is theirs.
    Records& records_;
    std::unique_ptr<Database> reader_;
    std::unique_lock<std::mutex> lock_;

public:
    enum Kind { Writing, Reading };

    explicit Transaction(Records& records, Kind kind = Writing);
    ~Transaction();

    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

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
};

}  // namespace portal
