#pragma once

#include "engine/modules/prototype_module.h"

namespace engine {

/// Makes sure that a player is signed in: by the stored session, by password, or on a page of the portal,
/// about which it polls the server. It runs on its own or as another module's child.
class ModuleLogin final : public PrototypeModule {
public:
    static constexpr std::string_view MODULE_NAME = "MODULE_LOGIN";

    ModuleLogin();

private:
    void iniEvents() override;
    void clearEvents() override;

    void handlerRemotingGetUserProfileBySession(const rt::Value& reply);
    void handlerRemotingGetUserProfileByLogin(const rt::Value& reply);
    void handlerRemotingGetUserProfileByHash(const rt::Value& reply);
    void handlerErrorRemotingGetUserProfileByHash();
    void startCheckByUserHash();
    void stopCheckByUserHash();

    /// True while the timer runs and while its request is under way.
    bool polling_ = false;
    rt::Subscription pollTimer_;
};

}  // namespace engine
