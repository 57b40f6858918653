#pragma once

#include <deque>

#include "engine/modules/prototype_module.h"
#include "engine/structure/structure_achivment.h"

namespace engine {

/// The medal service. It fetches the list at start-up, sends each unlock with a notice for the player, one
/// request at a time, and after a sign-in sends again what the server has not confirmed. It never closes.
class ModuleAchivments final : public PrototypeModule {
public:
    static constexpr std::string_view MODULE_NAME = "MODULE_ACHIVMENTS";

    ModuleAchivments();

    /// The list is ready, if only as an empty one.
    bool achivment_initialized() const { return initialized_; }
    /// The game's copy of the list, in English.
    rt::List getAchivmentsList() const;
    void takeAchivment(const std::string& id, const std::string& name, double value);

    /// Marks the medals that the server has confirmed.
    void updateTakenAchivments(const rt::List& confirmed);
    /// Sends the unconfirmed medals again. It ends in `EngineEvent::SAVE_ACHIVMENT_LIST_RESULT`.
    void saveTakenAchivments();

private:
    struct Unlock {
        std::string id;
        double value = 0;
    };

    void onActivate(const rt::Value& arguments) override;
    void handlerCloseFormTopPrority() override;
    void handlerStageResize() override;

    void setList(const rt::List& entries);
    void sendNext();
    void unlock(const Unlock& unlock);
    void resend();
    void send(std::string_view action, const std::vector<const StructureAchivment*>& medals);
    void endRequest();

    std::vector<StructureAchivment> medals_;
    /// Unlocks wait here for the list, and for the request before them.
    std::deque<Unlock> queue_;
    bool initialized_ = false;
    bool inFlight_ = false;
    bool resendDue_ = false;
    /// They outlast the framework's own, which its activation ends.
    rt::Subscriptions lifelongEvents_;
};

}  // namespace engine
