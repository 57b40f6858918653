#pragma once

#include "engine/modules/sharing_module.h"

namespace engine {

/// Uploads a level under a name that the player types, then offers its address to friends. Its arguments are
/// the packed level and its bitmap, or null.
class ModuleSendLevel final : public SharingModule {
public:
    static constexpr std::string_view MODULE_NAME = "MODULE_SEND_LEVEL";

    ModuleSendLevel();

private:
    void onActivate(const rt::Value& arguments) override;
    void accepted(const rt::Value& value) override;
};

/// Uploads a set at once, then offers its address to friends. Its argument is the packed set.
class ModuleSendSet final : public SharingModule {
public:
    static constexpr std::string_view MODULE_NAME = "MODULE_SEND_SET";

    ModuleSendSet();

private:
    void onActivate(const rt::Value& arguments) override;
    void accepted(const rt::Value& value) override;
};

/// Asks what the player thinks of the shared level that the game was started with. Without one it closes at
/// once.
class ModuleRateLevel final : public SharingModule {
public:
    static constexpr std::string_view MODULE_NAME = "MODULE_RATE_LEVEL";

    ModuleRateLevel();

private:
    void onActivate(const rt::Value& arguments) override;
};

}  // namespace engine
