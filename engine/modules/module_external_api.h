#pragma once

#include "api/utils/number_crypto.h"
#include "engine/modules/outside/portal_interfaces.h"
#include "engine/modules/prototype_module_static.h"

namespace engine {

/// Connects the game to the outside portal that the game settings name. Raises
/// `EngineEvent::EXTERNAL_API_INITIALIZED` once, whether or not that worked.
class ModuleExternalApi final : public PrototypeModuleStatic {
public:
    static constexpr std::string_view API_KONGREGATE = "kongregate";
    static constexpr std::string_view API_MINDJOLT = "mindjolt";
    static constexpr std::string_view API_NEWGROUND = "newgrounds";
    static constexpr std::string_view API_NULL = "null";

    std::string_view active() const;
    bool external_api_initialized() const { return initialized_; }
    /// Null unless it has loaded.
    const std::shared_ptr<MindJoltInterface>& mindjolt() const { return mindjolt_; }

    /// Only while the portal's own leader boards are off. It then ends the submission with its close reason.
    void submit_score(const std::string& boardId, const std::string& boardName,
                      const api::NumberCrypto& score);
    void unlock_achivment(const std::string& medalId, const std::string& medalName, double value);
    void setExternalDisplayObject(const std::string& /*name*/, const rt::DisplayObject* /*object*/,
                                  const rt::DisplayObject* /*holder*/, const rt::Map& /*params*/) {}

private:
    using Connect = void (ModuleExternalApi::*)(const rt::Value& content);

    void startAction() override;
    void loadActivePortal();
    void loadInterface(const std::string& address, const std::vector<std::string>& hosts, Connect connect);
    void connectKongregate(const rt::Value& content);
    void connectMindJolt(const rt::Value& content);
    void connectNewgrounds(const rt::Value& content);
    void finish();
    void handOverScore(const std::string& boardName, double score);

    std::shared_ptr<KongregateInterface> kongregate_;
    std::shared_ptr<MindJoltInterface> mindjolt_;
    std::shared_ptr<NewgroundsInterface> newgrounds_;
    /// Holds whatever MindJolt or Newgrounds shows.
    const std::shared_ptr<rt::Sprite> container_ = std::make_shared<rt::Sprite>();
    bool initialized_ = false;
};

}  // namespace engine
