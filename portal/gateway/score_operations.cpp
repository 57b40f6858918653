/*
 * Serves the leader boards: describes a board, takes scores, lists rankings and shows open
 * challenges. The board's description carries a packed submit key, and a score must be signed with
 * that key. A submitted score can also decide a challenge, in the same transaction, so both are
 * kept or neither is.
 */
#include <fmt/chrono.h>

#include <algorithm>
#include <cmath>

#include "portal/addresses.h"
#include "portal/catalog.h"
#include "portal/gateway/operations.h"
#include "runtime/data/packed_object.h"

namespace portal::operations {

namespace {

// The reference leads into the shared catalog, so it stays valid after the call.
const Board& requireBoard(std::string_view id) {
    if (const Board* board = catalog().findBoard(id)) return *board;
    throw Refusal{code::LEADER_BOARD_NOT_EXIST};
}

// Takes its own copy of the rows and expects them in ranking order, which all filters but
// "filter_recent" keep. An unknown filter is refused even when there are no rows.
std::vector<ScoreRow> filtered(std::vector<ScoreRow> rows, std::string_view filter, Time now) {
    const auto keepLast = [&](std::chrono::days period) {
        // A row exactly as old as the period stays; one a millisecond older goes.
        std::erase_if(rows, [&](const ScoreRow& row) { return row.time < now - period; });
    };
    if (filter == "filter_recent") {
        // Newest first. The sort is stable, so rows with the same time stay in ranking order.
        std::ranges::stable_sort(rows, std::greater(), &ScoreRow::time);
    } else if (filter == "filter_weekly") {
        keepLast(std::chrono::days(7));
    } else if (filter == "filter_monthly") {
        keepLast(std::chrono::days(30));
    } else if (filter != "filter_top" && filter != "filter_my_friends") {  // Everyone here is a friend.
        throw Refusal{code::FILTER_ERROR};
    }
    return rows;
}

// The place comes from the caller, because it depends on the filter and not on the row.
rt::Map describe(const Call& call, const ScoreRow& row, int place) {
    // Cut to whole seconds for the formatter, which then gives the date in the time zone of the
    // machine the portal runs on.
    const std::time_t time = std::chrono::duration_cast<std::chrono::seconds>(row.time).count();
    return {{"rating", place},
            {"user_id", row.player.id},
            {"user_nickname", row.player.nickname},
            {"score", row.score},
            {"country", row.player.country},
            {"time", fmt::format("{:%F}", fmt::localtime(time))},
            {"user_avatar_40x40", call.address(filePath(avatarPicture(row.player.avatar, SMALL_AVATAR)))}};
}

/// Empty unless the score is the opponent's answer to the challenge that the call names.
std::string challengeWinner(const Call& call, const Account& player, double score) {
    // A score sent without a challenge is an ordinary one and has no winner to name.
    if (call["challenge"].isNullish()) return {};
    const auto challenge = call.records().scores.findChallenge(call.text("challenge"));
    // The score has been submitted by now, but this refusal prevents the commit, so the score is
    // not kept either.
    if (!challenge) throw Refusal{code::CHALLENGE_NOT_EXIST};
    // A score for another board, or from anyone but the opponent, leaves the challenge undecided.
    if (challenge->board != call.text("board") || challenge->opponent != player.id) return {};
    // `decide` gives the winner's account id, which is looked up here for the nickname.
    return call.records().accounts.get(call.records().scores.decide(*challenge, score)).nickname;
}

}  // namespace

// Open to a signed-out player, who is asked to sign in only on submitting.
rt::Value getLeaderBoardInfo(const Call& call) {
    call.verify({call["session"], call["board"]});
    const Board& board = requireBoard(call.text("board"));
    // For board "b1" the key is packed under the name "b1leaderboard". submitScore expects the
    // same submit key among its signed inputs.
    const rt::Map key{{board.id + "leaderboard", call.records().submitKey(board.id)}};
    return rt::Map{{"game_name", catalog().gameTitle},
                   {"leader_board_name", board.name},
                   {"leader_board_secure_name", rt::cryptObj(key)},
                   {"leader_board_score_type", "leader_board_score_type_number"}};
}

rt::Value submitScore(const Call& call) {
    // Comes before the verification because the board's id and its submit key are part of what is
    // signed.
    const Board& board = requireBoard(call.text("board"));
    call.verify({call["session"], board.id, call.records().submitKey(board.id), call["score"]});
    const Account player = call.requirePlayer();
    const double score = call["score"].toNumber();
    // Text that looks like a number is refused too, as are infinities and NaN, which could not be
    // ranked.
    if (!call["score"].isNumber() || !std::isfinite(score)) throw Refusal{code::FIELDS_ERROR, {"score"}};
    call.records().scores.submit(board.id, player, score, call["data"].optionalText(), call.records().now);
    return rt::Map{{"challenge_winner", challengeWinner(call, player, score)}};
}

rt::Value getScore(const Call& call) {
    call.verify({call["session"]});
    // No board named means the first in the catalog, so the catalog must have at least one. This
    // has to stay a reference, since the loop below compares addresses to mark the default board.
    const Board& shown =
        call.text("board").empty() ? catalog().boards.front() : requireBoard(call.text("board"));
    const std::string filter = call["filter"].textOr("filter_top");
    const auto player = call.player();

    rt::List boards;
    for (const Board& board : catalog().boards) {
        boards.emplace_back(
            rt::Map{{"id", board.id}, {"name", board.name}, {"default", &board == &shown ? 1 : 0}});
    }
    rt::List rows;
    rt::Value ownRow = nullptr;
    // Without a player there are no friends to show, so that filter gives an empty list. Other
    // filters work signed out.
    if (player || filter != "filter_my_friends") {
        int place = 0;
        for (const ScoreRow& row :
             filtered(call.records().scores.ranking(shown.id), filter, call.records().now)) {
            // Places count the filtered rows from 1, and the loop goes on past the amount to find
            // the player's own row. With an amount of 10 and the player in place 37, the reply has
            // ten rows and a separate own row rated 37.
            if (++place <= call["amount"].toNumber()) rows.emplace_back(describe(call, row, place));
            if (player && row.player.id == player->id) ownRow = describe(call, row, place);
        }
    }
    const rt::Map list{
        {"leader_board_sort", filter}, {"structure", boards}, {"score", rows}, {"my_score", ownRow}};
    return rt::Map{{"game_name", catalog().gameTitle},
                   {"server_time", call.records().now.count()},
                   {"leader_board", list}};
}

rt::Value getChallenge(const Call& call) {
    call.verify({call["session"], call["id"]});
    const auto challenge = call.records().scores.findChallenge(call.text("id"));
    // A challenge that already has a winner is answered as if it did not exist.
    if (!challenge || challenge->winner) throw Refusal{code::CHALLENGE_NOT_EXIST};
    rt::List players;
    // The challenger always comes first in the reply, then the opponent.
    for (const int player : {challenge->challenger, challenge->opponent}) {
        players.emplace_back(rt::Map{{"user_profile", call.profileOf(call.records().accounts.get(player))}});
    }
    return rt::Map{{"challenge_id", challenge->id},
                   {"challenge_players", players},
                   {"id", challenge->board},
                   {"name", requireBoard(challenge->board).name}};
}

}  // namespace portal::operations
