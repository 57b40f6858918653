#pragma once

#include "framework/core/model/commands/abstract_screen_commands.h"

namespace game {

/// The place for command words of the game's own. Its one word, "foo", does nothing.
class Commands final : public framework::VerimondFrameworkAbstractScreenCommands {
public:
    bool externalAction(const std::string& word, const framework::VerimondFrameworkActionStructure&,
                        framework::VerimondFrameworkAbstractScreenModel*, rt::Sprite*,
                        const framework::VerimondFrameworkScreenStructure*) override {
        return word == "foo";
    }
};

}  // namespace game
