#pragma once

#include "engine/modules/prototype_module_static.h"
#include "engine/remoting/game_gateway.h"
#include "engine/structure/structure_challenge.h"

namespace engine {

/// Fetches, once at start-up, the item that the hosting page names. It always ends by raising its ready
/// event: without the page's parameter at once, and after any failure without an item.
class FetchModule : public PrototypeModuleStatic {
protected:
    using Text = std::optional<std::string>;

    struct Kind {
        std::string_view parameter;
        void (GameGateway::*request)(const Text& id);
        std::string_view replyType;
        std::string_view readyEvent;
    };

    explicit FetchModule(Kind kind) : kind_(kind) {}

    /// Takes the reply's value, null when there is no item, and gives the ready event's value.
    virtual rt::Value keep(const rt::Value& item);
    /// The game's own value in `data_`; null when there is none.
    rt::Value unpackedValue() const;

    Text id_;
    /// The packed item.
    Text data_;
    bool initialized_ = false;

private:
    void iniEvents() override;
    void startAction() override;
    void finish(const rt::Value& item);

    Kind kind_;
    GameGateway gateway_;
};

class ModuleGetSet final : public FetchModule {
public:
    ModuleGetSet();

    bool set_initialized() const { return initialized_; }
    const Text& set_data() const { return data_; }
    rt::Value getGlobalSet() const { return unpackedValue(); }
};

class ModuleGetLevel final : public FetchModule {
public:
    static constexpr std::string_view LEVEL_ID = "level";

    ModuleGetLevel();

    bool level_initialized() const { return initialized_; }
    const Text& level_id() const { return id_; }
    const Text& level_data() const { return data_; }
    rt::Value getGlobalLevel() const { return unpackedValue(); }

private:
    rt::Value keep(const rt::Value& item) override;
};

class ModuleGetAvatar final : public FetchModule {
public:
    ModuleGetAvatar();

    bool avatar_initialized() const { return initialized_; }
    const Text& avatar_id() const { return id_; }
    void setAvatarId(Text id) { id_ = std::move(id); }
    const Text& avatar_data() const { return data_; }
    rt::Value getGlobalAvatar() const { return unpackedValue(); }
};

class ModuleGetChallenge final : public FetchModule {
public:
    ModuleGetChallenge();

    bool challenge_initialized() const { return initialized_; }
    /// Empty until the fetch has brought one.
    StructureChallenge& challenge() { return *challenge_; }

private:
    rt::Value keep(const rt::Value& item) override;

    const std::shared_ptr<StructureChallenge> challenge_ = std::make_shared<StructureChallenge>(rt::Map());
};

}  // namespace engine
