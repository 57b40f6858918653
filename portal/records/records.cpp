#include "portal/records/records.h"

#include "embedded/portal_schema.h"
#include "portal/catalog.h"
#include "runtime/data/digest.h"

namespace portal {

Records::Records(const std::filesystem::path& file, Clock clock) : database_(file), clock_(std::move(clock)) {
    Transaction setUp(*this);
    database_.runScript(std::string(rt::asText(embedded::portal_schema())));
    const auto addKey = [this](const std::string& subject) {
        database_.query("INSERT OR IGNORE INTO submit_keys VALUES (?, ?)",
                        {subject, rt::secureRandomHex(16)});
    };
    for (const Board& board : catalog().boards) addKey(board.id);
    for (const Medal& medal : catalog().medals) addKey(medal.id);
    setUp.commit();
}

Transaction::Transaction(Records& records)
    : database(records.database_), now(records.clock_()), lock_(records.mutex_) {
    // Taking the write lock later could fail at once, without waiting, when two processes want it.
    database.query("BEGIN IMMEDIATE");
}

std::string Transaction::submitKey(const std::string& subject) {
    return database.queryRow("SELECT key FROM submit_keys WHERE subject = ?", {subject})["key"].textOr();
}

}  // namespace portal
