#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/model/components/containers.h"
#include "runtime/motion/tween.h"

namespace framework {

/// The base of the screen models and of the gate model.
///
/// A model is made in two steps. Its constructor may prepare the view and add operations; then `construct`
/// builds the components and calls `iniEvents`, `enabled(false)` and `iniModel`, with the overrides in force.
/// After `destroy` the object lives until the loop's next turn, so it may replace itself from any of its
/// handlers.
class VerimondFrameworkAbstractScreenModel : public rt::Object {
public:
    using Arguments = std::vector<std::string>;

    static constexpr std::string_view READY = "ready";
    static constexpr std::string_view RUNNING = "running";
    static constexpr std::string_view SCREEN = "screen";
    static constexpr std::string_view GATE = "gate";

    /// The second step, which the control model runs.
    void construct();

    /// The installed program has come to the front, or left it.
    virtual void activate() {}
    virtual void deactivate() {}

    virtual void iniView();
    /// Overrides add their own subscriptions to `events_` and call the base.
    virtual void iniEvents();
    /// Ends all of `events_`.
    virtual void clearEvents();

    /// Null when there is none.
    virtual std::shared_ptr<VerimondFrameworkAbstractComponent> getComponentByName(
        std::string_view name) const;
    /// Null in a gate model, and before `iniView`.
    VerimondFrameworkButtons* buttons() const { return buttons_.get(); }
    VerimondFrameworkTextFields* text_fields() const { return textFields_.get(); }
    VerimondFrameworkMovies* movies() const { return movies_.get(); }

    virtual void destroy();
    /// The portal's pause.
    virtual void pause(bool paused = false) { enabled(!paused); }
    virtual void enabled(bool on = false);
    /// Once the gate has opened: enables the screen, runs its `ini` actions, then `runModel`.
    virtual void run();
    virtual void iniModel() {}
    virtual void runModel() {}

    const std::string& status() const { return status_; }
    void setStatus(std::string_view status) { status_ = status; }

    /// For the command "call_function". Throws `rt::Error` when the model has no such operation.
    void callOperation(std::string_view name, const Arguments& arguments);

    /// Each of these ends with the screen.
    void keep(rt::Subscription subscription);
    void tween(rt::DisplayObject& target, rt::Tween tween) { keep(rt::tween(target, std::move(tween))); }
    void delay(rt::Callback function, double tics = 1) { keep(rt::afterFrames(tics, std::move(function))); }

protected:
    VerimondFrameworkAbstractScreenModel(const VerimondFrameworkScreenStructure& screen,
                                         std::shared_ptr<rt::Sprite> view, std::string_view type);

    /// Lets the configuration call it by name. The operation takes nothing or `const Arguments&`.
    template <class Operation>
    void addOperation(std::string name, Operation operation) {
        if constexpr (std::is_invocable_v<Operation&>) {
            operations_[std::move(name)] = [operation](const Arguments&) { operation(); };
        } else {
            operations_[std::move(name)] = std::move(operation);
        }
    }

    const VerimondFrameworkScreenStructure& screen() const { return screen_; }
    bool destroyed() const { return destroyed_; }
    void execute(const ActionList& actions);

    const std::shared_ptr<rt::Sprite> _spriteView;
    rt::Subscriptions events_;

private:
    void followActivation();
    std::vector<ComponentContainer*> containers() const;

    const VerimondFrameworkScreenStructure& screen_;
    std::string_view type_;
    std::string status_{READY};
    bool destroyed_ = false;
    std::unique_ptr<VerimondFrameworkButtons> buttons_;
    std::unique_ptr<VerimondFrameworkTextFields> textFields_;
    std::unique_ptr<VerimondFrameworkMovies> movies_;
    ComponentTable components_;
    std::map<std::string, std::function<void(const Arguments&)>, std::less<>> operations_;
    /// The base's own part of `iniEvents`.
    rt::Subscriptions baseEvents_;
    rt::Subscriptions kept_;
};

/// The model of a screen that names none, and the base of a game's own.
class VerimondFrameworkScreenModel : public VerimondFrameworkAbstractScreenModel {
public:
    VerimondFrameworkScreenModel(const VerimondFrameworkScreenStructure& screen,
                                 std::shared_ptr<rt::Sprite> view)
        : VerimondFrameworkAbstractScreenModel(screen, std::move(view), SCREEN) {}
};

}  // namespace framework
