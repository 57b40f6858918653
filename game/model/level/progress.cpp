/*
 * Turns a win into variables, medals and a portal score. The level, the mode and the number of
 * levels are read once, at construction, so the answers about the last level and the next screen
 * still concern the level just won after recordWin has moved "current_level" on.
 */
#include "game/model/level/progress.h"

#include <algorithm>

#include "api/api.h"
#include "framework/core/structure/portal_entries.h"
#include "framework/framework.h"
#include "game/model/services.h"
#include "runtime/platform/host.h"

namespace game {
namespace {

constexpr int HARD_MODE = 3;

void unlockMedal(const std::string& id) {
    if (const auto medal = framework::VerimondFramework::medals()->getMedalByID(id)) {
        api::VerimondApi::unlockMedal(medal->hash_id(), medal->name());
    }
}

void sendTotal(int mode, double total) {
    if (const auto board =
            framework::VerimondFramework::leaderboards()->getleaderboardByID(std::to_string(mode))) {
        api::VerimondApi::sendTemporaryScore(board->hash_id(), board->name(),
                                             std::make_shared<api::NumberCrypto>(total));
    }
}

}  // namespace

Progress::Progress()
    : level_(wholeNumberOf("current_level")),
      mode_(wholeNumberOf("type_game")),
      levels_(wholeNumberOf("amount_levels")) {
    if (level_ != 1) return;
    for (int level = 1; level <= levels_; ++level) setVariable(scoreVariable(level), 0);
}

void Progress::recordWin(double timeLeft) const {
    setVariable(numbered("unlock_levels_", level_), 1);
    // Stored before the sum below, which reads it back. With a base score of 100, a time left of
    // -30 scores 70, and -130 scores 0.
    setVariable(scoreVariable(level_), std::max(0.0, numberOf("base_score") + timeLeft));
    double total = 0;
    for (int level = 1; level <= levels_; ++level) total += numberOf(scoreVariable(level));
    setVariable(numbered("total_score_", mode_), total);

    if (mode_ == HARD_MODE) unlockMedal(std::to_string(level_));
    sendTotal(mode_, total);

    if (onLastLevel()) {
        // Finishing mode 1 opens mode 2, and mode 3 has none after it. Each mode has its own
        // medal, "c_1" to "c_3".
        if (mode_ < HARD_MODE) setVariable(numbered("unlock_type_", mode_ + 1), 1);
        unlockMedal(numbered("c_", mode_));
    } else {
        setVariable("current_level", level_ + 1);
    }
}

std::string Progress::nextScreen() const {
    if (!onLastLevel()) return "game";
    // Ads need both a missing partner logo and a game that is not installed. The last level of
    // mode 2 then leads to "result_with_ads_2", otherwise to "result_2".
    const bool withAds = !api::VerimondApi::partner_logo() && !rt::installed();
    return numbered(withAds ? "result_with_ads_" : "result_", mode_);
}

std::string Progress::scoreVariable(int level) const {
    return numbered("level_score_", mode_) + numbered("_", level);
}

}  // namespace game
