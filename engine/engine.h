#pragma once

#include <deque>
#include <limits>
#include <map>
#include <optional>

#include "api/message.h"
#include "api/portal_engine.h"
#include "runtime/display/stage.h"

namespace engine {

class IModule;

/// The one engine object. It runs the facade's commands (engine_commands.cpp; those that open a dialog or
/// take a picture, engine_dialogs.cpp), holds the modal state that frames every dialog, and is the bus whose
/// events it passes on to the game (engine.cpp).
class Engine final : public api::PortalEngine {
public:
    Engine();

    rt::Value action(rt::List arguments) override;
    bool modal() const { return modal_; }

    /// Enters the modal state, unless it is held already.
    void iniScreenParams(bool showLoader = false);
    /// Leaves the modal state, if it is held.
    void restoreScreenParams();

    /// Where diagnostics go; it discards them.
    static void handlerTrace(std::string_view /*text*/ = {}) {}

private:
    /// The command string and its arguments, as a list whose missing entries read as undefined.
    using Command = rt::Value;
    using Handler = std::function<rt::Value(const Command&)>;

    /// Its defaults are those of the modal state.
    struct ScreenParams {
        rt::Stage::Align align = rt::Stage::Align::TopLeft;
        rt::Stage::ScaleMode scale = rt::Stage::ScaleMode::NoScale;
        rt::Stage::DisplayState state = rt::Stage::DisplayState::Normal;

        void applyTo(rt::Stage& stage) const;
    };

    /// What the start would make first and which needs nothing of it, from `step` on, a step a turn: the
    /// store, and the modules of the medals and of the start-up screen.
    void makeAheadOfStart();
    void iniEvents();
    void handlerFormClose(std::string_view reason);
    void handlerLoginClose();
    void handlerUserIsLogined(const rt::Value& reply);
    void handlerUserIsLogouted();
    void iniAfterPreloading();
    void sendMessage(std::string_view event, rt::Value value = nullptr, int errorId = api::ErrorId::NONE);
    void trackEvent(std::string_view action, std::string_view label,
                    double value = std::numeric_limits<double>::quiet_NaN()) const;

    /// The handler takes the command or nothing, and gives its answer or nothing.
    template <class Function>
    void addCommand(std::string_view name, Function handler);
    void addSwitchCommands();
    void addQueryCommands();
    void addServiceCommands();
    void addDialogCommands();
    void addSharingCommands();

    void start(const Command& command);
    void readStartArguments(const Command& command);
    /// The modules of where the game is played and of what it is.
    void activateHostingModules();
    /// The modules of what is played: sets, avatars, levels and challenges.
    void activateContentModules();
    /// The modules of what the player earns and keeps: medals, skins and pictures.
    void activateKeepsakeModules();
    void showStartScreen(const Command& command);
    /// Takes a step of the start on each of the coming turns.
    void stepStartOnNextTurn();
    /// Takes the steps of the start that are left at once.
    void finishStart();
    void takeStartStep();
    void navigate(const std::string& linkId);
    void saveImage(const Command& command);
    void printImage(const Command& command);
    void openDialog(const Command& command, IModule& module, const rt::List& arguments);
    void submitScore(const Command& command);
    void openLogin(const Command& command);

    void track(const Command& command) const;
    void refuse(int errorId, rt::Value value = nullptr);
    /// Tracks the command. False, after refusing it, while another dialog is open.
    bool admitDialog(const Command& command);
    /// False after tracking and refusing a command whose picture is no container or has an impossible size.
    bool admitPicture(const Command& command, const rt::Value& picture, rt::Point size = {1, 1});

    std::map<std::string, Handler, std::less<>> commands_;
    rt::Subscriptions events_;
    /// What the start would make first, made on frames before it comes: a step a turn.
    std::deque<std::function<void()>> aheadSteps_;
    rt::Subscription preparing_;
    /// What is left of the start: a step a turn, or at once for a command that comes first.
    std::deque<std::function<void()>> startSteps_;
    rt::Subscription steppingStart_;
    rt::Subscription afterPreloading_;
    bool modal_ = false;
    bool debugMode_ = false;
    bool loginIsMainModule_ = false;
    /// A temporary score runs beside other dialogs, and must not end their modal state.
    bool scoreHoldsModal_ = false;
    /// What a sign-in from the top panel runs again when it closes.
    std::optional<rt::List> lastArguments_;
    ScreenParams savedScreen_;
};

template <class Function>
void Engine::addCommand(std::string_view name, Function handler) {
    if constexpr (std::is_invocable_v<Function>) {
        addCommand(name, [handler](const Command&) { return handler(); });
    } else if constexpr (std::is_void_v<std::invoke_result_t<Function, const Command&>>) {
        commands_.emplace(name, [handler](const Command& command) {
            handler(command);
            return rt::Value(nullptr);
        });
    } else {
        commands_.emplace(name, handler);
    }
}

}  // namespace engine
