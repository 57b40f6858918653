#pragma once

#include "engine/gui/multilanguage_simple_button.h"

namespace engine {

/// The top panel's view of the player: avatar, nickname, counts that link to the portal, and the button to
/// sign in or out. It follows the sign-in state.
class ProfileStrip {
public:
    /// `indicator` shows frame 2 while someone is signed in.
    ProfileStrip(std::shared_ptr<rt::MovieClip> strip, std::shared_ptr<rt::MovieClip> indicator,
                 MultilanguageSimpleButton& signIn, MultilanguageSimpleButton& signOut);

private:
    void update();

    const std::shared_ptr<rt::MovieClip> strip_;
    const std::shared_ptr<rt::MovieClip> indicator_;
    MultilanguageSimpleButton& signIn_;
    MultilanguageSimpleButton& signOut_;
    MultilanguageTextField info_;
    rt::Subscriptions events_;
};

}  // namespace engine
