#pragma once

#include "engine/engine_global.h"
#include "engine/remoting/game_gateway.h"

namespace engine {

/// Reads the value of a `GameGateway::getScore` reply. Whatever is missing or of the wrong type reads as
/// empty.
class ScoreList {
    using Key = GameGateway;

public:
    explicit ScoreList(rt::Value value) : value_(std::move(value)) {}

    const rt::Value& gameName() const { return value_[Key::GAME_NAME]; }
    /// All of the game's boards, in the order of their tabs.
    const rt::List& boards() const { return table()[Key::STRUCTURE].list(); }
    const rt::List& rows() const { return table()[Key::SCORE].list(); }
    const rt::Value& ownRow() const { return table()[Key::MY_SCORE]; }

    /// Always one of the five filters.
    std::string filter() const {
        return std::string(EngineGlobal::getScoreFilter(table()[Key::LEADER_BOARD_SORT].toString()));
    }

    /// The board that the rows belong to.
    std::optional<std::string> boardId() const {
        for (const rt::Value& board : boards()) {
            if (board[Key::LB_DEFAULT].toNumber() == 1) return board[Key::LB_ID].optionalText();
        }
        return std::nullopt;
    }

private:
    const rt::Value& table() const { return value_[Key::LEADER_BOARD]; }

    rt::Value value_;
};

}  // namespace engine
