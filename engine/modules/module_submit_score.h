#pragma once

#include "engine/modules/prototype_module.h"

namespace engine {

/// Carries one score to a leader board. The player confirms a final score and then sees the board; a
/// temporary one goes unseen. Its arguments are the board's id and name, the score as an `api::NumberCrypto`,
/// the packed extra data or null, and whether the score is temporary.
class ModuleSubmitScore final : public PrototypeModule {
public:
    static constexpr std::string_view MODULE_NAME = "MODULE_SEND_SCORE";

    ModuleSubmitScore();

private:
    void onActivate(const rt::Value& arguments) override;

    void handlerRemotingGetLeaderBoardInfo(const rt::Value& reply);
    void handlerSubmitScore();
    void handlerRemotingSubmitScore(const rt::Value& reply);
    /// Runs `action` for a final score. A temporary one is cancelled without troubling the player.
    void handleRefusal(std::string_view action);

    std::string boardId_;
    bool temporary_ = false;
    /// Holds the board's key. It comes with the board's information.
    std::string packedKey_;
};

}  // namespace engine
