/*
 * Copies a fixed set of keys out of a challenge object and reads them back through typed
 * accessors, building the list of player profiles anew at each call.
 */
#pragma once

#include "engine/remoting/game_gateway.h"
#include "engine/structure/structure_profile.h"

namespace engine {

/// The challenge that the game was started for.
class StructureChallenge final : public PrototypeStructure {
    using Key = GameGateway;

public:
    // A virtual call made from this body reaches the ini() below; one made from the base's
    // constructor would not.
    explicit StructureChallenge(const rt::Value& object = nullptr) { fromObject(object); }

    /// Nothing when no challenge is running.
    std::optional<std::string> challenge_id() const { return structure_[Key::CHALLENGE_ID].optionalText(); }
    void setChallengeId(const std::optional<std::string>& id) { structure_.set(Key::CHALLENGE_ID, id); }
    std::string leaderboard_id() const { return text(Key::LB_ID); }

    std::vector<StructureProfile> players() const {
        std::vector<StructureProfile> profiles;
        for (const rt::Value& player : structure_[Key::CHALLENGE_PLAYERS].list()) {
            profiles.emplace_back(player[UserGateway::USER_PROFILE]);
        }
        return profiles;
    }

private:
    // An accessor for a further key needs that key added here.
    void ini(const rt::Value& object) override {
        copyKeys(object, {Key::CHALLENGE_ID, Key::CHALLENGE_PLAYERS, Key::LB_ID, Key::LB_NAME});
    }
};

}  // namespace engine
