#pragma once

#include "engine/modules/sharing_module.h"

namespace engine {

/// Lets the player pass an address on to friends; it only ever runs as a child. Its arguments are the address
/// and the phrases of the form's title and text.
class ModuleSendUrlToFriends final : public SharingModule {
public:
    static constexpr std::string_view MODULE_NAME = "MODULE_SEND_URL_TO_FRIENDS";

    ModuleSendUrlToFriends();

private:
    void onActivate(const rt::Value& arguments) override;
};

}  // namespace engine
