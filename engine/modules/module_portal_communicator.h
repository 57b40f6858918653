#pragma once

#include "engine/modules/prototype_module_static.h"
#include "engine/remoting/user_gateway.h"

namespace engine {

/// Keeps the engine's session in step with the script of the portal page that hosts the game. Without such a
/// page every call to it fails quietly.
class ModulePortalCommunicator final : public PrototypeModuleStatic {
public:
    /// "-1" when the page does not say.
    std::string getSessionIDFromPortal() const;
    /// Whether the page has handled the link itself.
    bool linkSelect(std::string_view linkId) const;
    /// Asks the server who is signed in, and raises the answer on the bus.
    void updateUserProfile();
    void changeSessionID(const std::string& sessionId);

private:
    void iniEvents() override;
    void startAction() override;
    void adoptSession(const std::string& sessionId);
    void reportSession();

    UserGateway gateway_;
    /// What the page is known to have.
    std::optional<std::string> lastSessionId_ = "";
};

}  // namespace engine
