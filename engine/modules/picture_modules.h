#pragma once

#include "engine/modules/sharing_module.h"

namespace engine {

/// Saves a picture to the player's gallery, then offers its address to friends. Its arguments are the display
/// object and the width and height to capture.
class ModuleSendGallery final : public SharingModule {
public:
    static constexpr std::string_view MODULE_NAME = "MODULE_SEND_GALLERY";

    ModuleSendGallery();

private:
    void onActivate(const rt::Value& arguments) override;
    void accepted(const rt::Value& value) override;
};

/// Saves a picture as the player's avatar. Its arguments are the current avatar's id or null, the display
/// object, and the game's packed description of the avatar.
class ModuleSaveAvatar final : public SharingModule {
public:
    static constexpr std::string_view MODULE_NAME = "MODULE_SAVE_AVATAR";

    ModuleSaveAvatar();

private:
    void onActivate(const rt::Value& arguments) override;
    void accepted(const rt::Value& value) override;
};

}  // namespace engine
