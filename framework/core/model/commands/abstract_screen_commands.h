#pragma once

#include <string>

#include "framework/core/structure/screens.h"
#include "runtime/display/sprite.h"

namespace framework {

class VerimondFrameworkAbstractScreenModel;

/// The base of a game's own command words. A new object is made for every action.
class VerimondFrameworkAbstractScreenCommands {
public:
    virtual ~VerimondFrameworkAbstractScreenCommands() = default;

    /// True when it has handled the word.
    virtual bool externalAction(const std::string& /*word*/,
                                const VerimondFrameworkActionStructure& /*action*/,
                                VerimondFrameworkAbstractScreenModel* /*model*/ = nullptr,
                                rt::Sprite* /*view*/ = nullptr,
                                const VerimondFrameworkScreenStructure* /*screen*/ = nullptr) {
        return false;
    }
};

}  // namespace framework
