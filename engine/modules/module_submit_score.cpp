/*
 * Takes a score from activation to the board: the arguments become variables, the reply about the
 * board supplies the packed key and the names, and the submission unpacks that key just before the
 * gateway call. The handlers are registered by name, so that `execute` can run them as functions.
 * The board's reply has to come before a submission, since activation empties `packedKey_` and
 * only that reply fills it. For a temporary score, each refusal becomes a quiet close.
 */
#include "engine/modules/module_submit_score.h"

#include "engine/engine_global.h"
#include "engine/events/bus.h"
#include "engine/modules/fetch_modules.h"
#include "engine/modules/module_external_api.h"
#include "engine/modules/module_game_info.h"

namespace engine {
namespace {

constexpr std::string_view SHOW_REFUSAL = ":form:alert:set:error_submit_score";

StructureChallenge& challenge() {
    return EngineGlobal::module_get_challenge().challenge();
}

void handlerOnCloseButton() {
    raiseClose(EngineCloseEvent::SUBMIT_SCORE_ON_CLOSE_BUTTON);
}

void handlerOnResult() {
    raiseClose(EngineCloseEvent::SUBMIT_SCORE_ON_RESULT);
}

}  // namespace

ModuleSubmitScore& EngineGlobal::module_submit_score() {
    return single<ModuleSubmitScore>();
}

ModuleSubmitScore::ModuleSubmitScore()
    : PrototypeModule(MODULE_NAME, ModuleDescription::embedded("module_submit_score")) {
    addFunction("handlerOnCloseButton", &handlerOnCloseButton);
    addFunction("handlerOnResult", &handlerOnResult);
    addFunction("handlerSubmitScore", [this] { handlerSubmitScore(); });
    addFunction("handlerRemotingGetLeaderBoardInfo",
                [this](const rt::Value& reply) { handlerRemotingGetLeaderBoardInfo(reply); });
    addFunction("handlerRemotingSubmitScore",
                [this](const rt::Value& reply) { handlerRemotingSubmitScore(reply); });
}

void ModuleSubmitScore::onActivate(const rt::Value& arguments) {
    const auto score = arguments[2].as<api::NumberCrypto>();
    boardId_ = arguments[0].toString();
    temporary_ = arguments[4].toBoolean();
    // A key kept from an earlier activation could belong to another board.
    packedKey_.clear();

    variables_.set("st_leader_board_id", boardId_);
    variables_.set("st_score_value", score->toString());
    variables_.set("n_score_value", score->value());
    variables_.set("st_score_data", arguments[3]);
    // For a temporary score this stays null even while a challenge is running.
    variables_.set("st_challenge_id", temporary_ ? std::nullopt : challenge().challenge_id());

    // With the portal's boards off, an outside portal takes the score and ends the submission itself.
    if (EngineGlobal::module_game_info().top_score()) {
        // Without a server every won level would end in an alert that no retry can mend.
        if (temporary_ && !GameGateway::hasServer()) return handlerOnCloseButton();
        // The variables must be complete by now, because a module without skins runs its start
        // action inside this call.
        PrototypeModule::onActivate(arguments);
    } else if (EngineGlobal::module_external_api().active() == ModuleExternalApi::API_NULL) {
        // With neither the portal's boards nor an outside portal, nothing else would end the
        // submission.
        handlerOnCloseButton();
    }
}

void ModuleSubmitScore::handlerRemotingGetLeaderBoardInfo(const rt::Value& reply) {
    if (GameGateway::codeOf(reply) != GameGateway::NO_ERROR) return handleRefusal(SHOW_REFUSAL);

    const rt::Value& info = reply[GameGateway::VALUE];
    packedKey_ = info[GameGateway::LEADER_BOARD_SECURE_KEY_OBJ].textOr();
    variables_.set("st_game_name", info[GameGateway::GAME_NAME]);
    variables_.set("st_leader_board_name", info[GameGateway::LEADER_BOARD_NAME]);

    // Only a final score outside a challenge waits for the player's confirmation.
    if (temporary_ || challenge().challenge_id()) {
        handlerSubmitScore();
    } else {
        execute(":form:submit_score:set:submit_score");
    }
}

void ModuleSubmitScore::handlerSubmitScore() {
    const std::string keyName = EngineGlobal::getLeaderBoardKeyName(boardId_);
    // The key is looked up under a name made from the board's id, so `packedKey_` and `boardId_`
    // must belong to the same board.
    variables_.set("st_secure_key", EngineGlobal::unpackProperty(packedKey_, keyName));
    execute(":gateway:game:set:submit_score");
}

void ModuleSubmitScore::handlerRemotingSubmitScore(const rt::Value& reply) {
    const int code = GameGateway::codeOf(reply);
    // Tested before the general check, which would otherwise answer a lost session with the alert
    // instead of the login.
    if (code == GameGateway::SESSION_ERROR)
        return handleRefusal(":module:login:set:login_get_leader_board_id");
    if (code != GameGateway::NO_ERROR) return handleRefusal(SHOW_REFUSAL);

    const std::string winner = reply[GameGateway::VALUE][GameGateway::CHALLENGE_WINNER].textOr();
    if (!winner.empty() && challenge().challenge_id()) {
        // Set before the form is shown, as `showForm` evaluates the form's parameters at once.
        variables_.set("st_winner_name", winner);
        execute(":form:challenge:set:challenge");
        // From here on no challenge is running, so the next final score asks for confirmation
        // again.
        challenge().setChallengeId(std::nullopt);
        raiseEvent(EngineEvent::CHALENGE_DONE);
        return;
    }

    raiseEvent(EngineEvent::SCORE_DONE);
    if (temporary_) {
        handlerOnResult();
    } else {
        execute(":module:view_score:set:view_score");
    }
}

void ModuleSubmitScore::handleRefusal(std::string_view action) {
    if (temporary_) {
        handlerOnCloseButton();
    } else {
        execute(action);
    }
}

}  // namespace engine
