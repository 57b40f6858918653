#include "portal/records/medals.h"

namespace portal {

void Medals::award(const Account& player, const std::string& medal) {
    database_.query("INSERT OR IGNORE INTO medals VALUES (?, ?)", {player.id, medal});
}

std::set<std::string> Medals::wonBy(const Account& player) {
    std::set<std::string> medals;
    for (const rt::Value& row : database_.query("SELECT medal FROM medals WHERE account = ?", {player.id})) {
        medals.insert(row["medal"].toString());
    }
    return medals;
}

std::vector<Award> Medals::wonByOthers(const Account& player, int limit) {
    std::vector<Award> awards;
    for (const rt::Value& row : database_.query("SELECT * FROM medals JOIN accounts ON id = account WHERE id "
                                                "!= ? ORDER BY medals.rowid DESC LIMIT ?",
                                                {player.id, limit})) {
        awards.push_back({Account::fromRow(row), row["medal"].toString()});
    }
    return awards;
}

}  // namespace portal
