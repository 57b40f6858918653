/*
 * Copies a listed set of user keys out of an object and gives each back as text, with the avatars
 * nested one level deeper by size.
 */
#pragma once

#include "engine/remoting/user_gateway.h"
#include "engine/structure/prototype_structure.h"

namespace engine {

/// A user's profile. Whatever is missing reads as the empty text.
class StructureProfile final : public PrototypeStructure {
    using Key = UserGateway;

public:
    // Skips fromObject(), so nothing is copied and the profile starts without any of the keys.
    StructureProfile() = default;
    explicit StructureProfile(const rt::Value& object) { fromObject(object); }

    std::string name() const { return text(Key::NAME); }
    std::string surname() const { return text(Key::SURNAME); }
    std::string nickname() const { return text(Key::NICKNAME); }
    std::string email() const { return text(Key::EMAIL); }
    std::string friends() const { return text(Key::FRIENDS); }
    std::string achivments() const { return text(Key::ACHIVMENTS); }
    std::string favorites() const { return text(Key::FAVORITES); }
    std::string level() const { return text(Key::LEVEL); }
    std::string experience() const { return text(Key::EXPERIENCE); }
    std::string avatar_40x40() const { return avatar(Key::AVATAR_40x40); }
    std::string avatar_160x160() const { return avatar(Key::AVATAR_160x160); }
    std::string avatar_160x280() const { return avatar(Key::AVATAR_160x280); }

private:
    void ini(const rt::Value& object) override {
        // The three avatar sizes are not listed, because they are keys inside the value of AVATAR,
        // which comes along under that one key.
        copyKeys(object, {Key::NAME, Key::SURNAME, Key::NICKNAME, Key::EMAIL, Key::AVATAR, Key::FRIENDS,
                          Key::ACHIVMENTS, Key::FAVORITES, Key::LEVEL, Key::EXPERIENCE});
    }
    // Looks up AVATAR first and the size within it, so a size needs both levels present to give a
    // text.
    std::string avatar(std::string_view size) const { return structure_[Key::AVATAR][size].textOr(); }
};

}  // namespace engine
