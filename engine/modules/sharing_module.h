#pragma once

#include "engine/modules/prototype_module.h"

namespace engine {

/// The base of the modules that send one thing to the game service. They end in one of two ways, and differ
/// in little more than where each reply code leads.
class SharingModule : public PrototypeModule {
protected:
    struct Kind {
        std::string_view name;
        std::string_view accessor;
        std::string_view closeButtonReason;
        std::string_view resultReason;

        /// The function that the description runs with the server's reply.
        std::string_view replyHandler;
        /// The action for every failure that has none of its own below.
        std::string_view onRefusal;
        std::string_view onSessionError{};
        /// Shows a form, on which the rejected fields are marked first.
        std::string_view onFieldsError{};
    };

    explicit SharingModule(const Kind& kind);

    /// Takes the value of a successful reply. Unless overridden, it ends the module with its result.
    virtual void accepted(const rt::Value& value);
    /// Hands the address of what was shared to the link module. A missing one counts as a refusal.
    void offerToFriends(const rt::Value& address);
    void handlerOnCloseButton() const;
    void handlerOnResult() const;

private:
    void routeReply(const rt::Value& reply);

    const Kind kind_;
};

}  // namespace engine
