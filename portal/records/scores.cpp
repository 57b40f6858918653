#include "portal/records/scores.h"

#include "runtime/data/digest.h"

namespace portal {

void Scores::submit(const std::string& board, const Account& player, double score,
                    const std::optional<std::string>& data, Time now) {
    database_.query(
        "INSERT INTO scores VALUES (?, ?, ?, ?, ?) ON CONFLICT (board, account) DO UPDATE "
        "SET score = excluded.score, data = excluded.data, time = excluded.time WHERE excluded.score > score",
        {board, player.id, score, data, now.count()});
}

std::vector<ScoreRow> Scores::ranking(const std::string& board) {
    std::vector<ScoreRow> rows;
    for (const rt::Value& row : database_.query("SELECT * FROM scores JOIN accounts ON id = account WHERE "
                                                "board = ? ORDER BY score DESC, time, id",
                                                {board})) {
        rows.push_back({Account::fromRow(row), row["score"].toNumber(),
                        Time(static_cast<Time::rep>(row["time"].toNumber()))});
    }
    return rows;
}

std::string Scores::addChallenge(const std::string& board, const Account& challenger, double scoreToBeat,
                                 const Account& opponent) {
    std::string id = rt::secureRandomHex(8);
    database_.query("INSERT INTO challenges VALUES (?, ?, ?, ?, ?, NULL)",
                    {id, board, challenger.id, scoreToBeat, opponent.id});
    return id;
}

std::optional<Challenge> Scores::findChallenge(const std::string& id) {
    const rt::Value row = database_.queryRow("SELECT * FROM challenges WHERE id = ?", {id});
    if (row.isUndefined()) return std::nullopt;
    return Challenge{id,
                     row["board"].toString(),
                     row["challenger"].toInt(),
                     row["score_to_beat"].toNumber(),
                     row["opponent"].toInt(),
                     optionalId(row["winner"])};
}

int Scores::decide(const Challenge& challenge, double score) {
    if (challenge.winner) return *challenge.winner;
    const int winner = score > challenge.scoreToBeat ? challenge.opponent : challenge.challenger;
    database_.query("UPDATE challenges SET winner = ? WHERE id = ?", {winner, challenge.id});
    return winner;
}

}  // namespace portal
