#pragma once

#include "portal/records/accounts.h"

namespace portal {

struct ScoreRow {
    Account player;
    double score = 0;
    Time time{};
};

struct Challenge {
    std::string id;
    std::string board;
    int challenger = 0;
    double scoreToBeat = 0;
    int opponent = 0;
    std::optional<int> winner;
};

/// Each player's best score on each board, and the challenges between players.
class Scores {
public:
    explicit Scores(Database& database) : database_(database) {}

    /// A score that is no better than the player's best changes nothing.
    void submit(const std::string& board, const Account& player, double score,
                const std::optional<std::string>& data, Time now);
    /// Best first; of two equal scores, the earlier.
    std::vector<ScoreRow> ranking(const std::string& board);

    /// Gives the challenge's id.
    std::string addChallenge(const std::string& board, const Account& challenger, double scoreToBeat,
                             const Account& opponent);
    std::optional<Challenge> findChallenge(const std::string& id);
    /// Takes the opponent's score and gives the winner. Only the first score counts; a draw does not win.
    int decide(const Challenge& challenge, double score);

private:
    Database& database_;
};

}  // namespace portal
