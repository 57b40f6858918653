#pragma once

#include "engine/remoting/game_gateway.h"
#include "engine/structure/structure_profile.h"

namespace engine {

/// One medal.
class StructureAchivment final : public PrototypeStructure {
    using Key = GameGateway;

public:
    explicit StructureAchivment(const rt::Value& object = nullptr) { fromObject(object); }

    std::string id() const { return text(Key::ACH_ID); }
    /// Texts by three-letter language code.
    const rt::Value& name() const { return structure_[Key::ACH_NAME]; }
    const rt::Value& description() const { return structure_[Key::ACH_DESCRIPTION]; }
    std::string image() const { return text(Key::ACH_IMAGE); }
    std::string point() const { return text(Key::ACH_POINTS); }
    std::string secure_key_obj() const { return text(Key::ACH_SECURE_KEY_OBJ); }
    /// The friend who has the medal. Plain `friend` is the language's own keyword.
    StructureProfile friendProfile() const {
        return StructureProfile(structure_[Key::ACH_FRIEND][UserGateway::USER_PROFILE]);
    }

    /// 1 when the server knows that the player has it.
    int taken() const { return structure_[Key::ACH_TAKEN].toInt(); }
    void setTaken(int taken) { structure_.set(Key::ACH_TAKEN, taken); }
    /// 1 once it was unlocked in this run.
    int showed() const { return structure_[Key::ACH_SHOW].toInt(); }
    void setShowed(int showed) { structure_.set(Key::ACH_SHOW, showed); }
    /// What the game reported with the unlock.
    double value() const { return structure_[Key::ACH_VALUE].toNumber(); }
    void setValue(double value) { structure_.set(Key::ACH_VALUE, value); }

private:
    void ini(const rt::Value& object) override {
        copyKeys(object, {Key::ACH_DESCRIPTION, Key::ACH_ID, Key::ACH_IMAGE, Key::ACH_NAME, Key::ACH_POINTS,
                          Key::ACH_SECURE_KEY_OBJ, Key::ACH_TAKEN, Key::ACH_FRIEND});
        setShowed(0);
        setValue(0);
    }
};

}  // namespace engine
