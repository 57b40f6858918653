/*
 * Carries a screen or gate through its life: `construct` prepares variables, view and model, `run`
 * enables it and executes its opening actions, and `destroy` ends its subscriptions and
 * components. Buttons, text fields and movies are handled as one group through `containers`.
 * Subscriptions have different lives: `clearEvents` ends `events_` and `baseEvents_`, while
 * `kept_`, which holds timers and tweens, lasts until `destroy`. Actions may destroy the model
 * while it is still running them, so `run` checks `destroyed_` before it goes on.
 */
#include "framework/core/model/screen_model.h"

#include "api/api.h"
#include "framework/core/model/commands/screen_commands.h"
#include "framework/core/model/variables/variable_store.h"
#include "framework/framework.h"
#include "framework/ini_params.h"
#include "runtime/data/error.h"
#include "runtime/display/stage.h"
#include "runtime/platform/host.h"

namespace framework {
namespace {

using Model = VerimondFrameworkAbstractScreenModel;

// Only the first argument counts, and having none means false.
bool flagIn(const Model::Arguments& arguments) {
    return !arguments.empty() && (arguments.front() == "true" || readFlag(arguments.front()));
}

}  // namespace

Model::VerimondFrameworkAbstractScreenModel(const VerimondFrameworkScreenStructure& screen,
                                            std::shared_ptr<rt::Sprite> view, std::string_view type)
    : _spriteView(std::move(view)), screen_(screen), type_(type) {
    // These call virtual methods, but not before they are invoked by name, so a derived model's
    // overrides apply.
    addOperation("activate", [this] { activate(); });
    addOperation("deactivate", [this] { deactivate(); });
    addOperation("iniEvents", [this] { iniEvents(); });
    addOperation("clearEvents", [this] { clearEvents(); });
    addOperation("iniModel", [this] { iniModel(); });
    addOperation("runModel", [this] { runModel(); });
    addOperation("pause", [this](const Arguments& arguments) { pause(flagIn(arguments)); });
    addOperation("enabled", [this](const Arguments& arguments) { enabled(flagIn(arguments)); });
}

void Model::construct() {
    // The variables are set up before the components are built. A gate leaves them alone.
    if (type_ == SCREEN) {
        VerimondFramework::variables()->iniScreenVars(screen_);
        VerimondFramework::variables()->iniScreenVarsEvent();
    }
    iniView();
    iniModel();
    if (rt::installed()) followActivation();
}

void Model::iniView() {
    movies_ = std::make_unique<VerimondFrameworkMovies>(*_spriteView, screen_);
    textFields_ = std::make_unique<VerimondFrameworkTextFields>(*_spriteView, screen_);
    buttons_ = std::make_unique<VerimondFrameworkButtons>(*_spriteView, screen_);
    for (const ComponentContainer* container : containers()) container->getList(components_);
    // This must follow the making of the containers, since it subscribes them as well.
    iniEvents();
    enabled(false);
}

void Model::iniEvents() {
    // Clearing first allows repeated calls without doubling the base's subscriptions. After
    // `destroy` nothing is subscribed.
    baseEvents_.clear();
    if (destroyed_) return;
    baseEvents_ +=
        api::VerimondApi::addEventListener(api::VerimondApiEvent::PAUSE_ON, [this] { pause(true); });
    baseEvents_ +=
        api::VerimondApi::addEventListener(api::VerimondApiEvent::PAUSE_OFF, [this] { pause(false); });
    if (type_ != SCREEN) return;
    baseEvents_ += VerimondFramework::addEventListener(
        VerimondFrameworkEvent::FRAMEWORK_SCREEN_ACTION, [this](const VerimondFrameworkEvent& event) {
            if (const auto actions = event.value[std::size_t{0}].as<ActionList>()) execute(*actions);
        });
    for (ComponentContainer* container : containers()) container->iniEvents();
}

void Model::clearEvents() {
    events_.clear();
    baseEvents_.clear();
    for (ComponentContainer* container : containers()) container->clearEvents();
}

std::shared_ptr<VerimondFrameworkAbstractComponent> Model::getComponentByName(std::string_view name) const {
    const auto found = components_.find(name);
    return found == components_.end() ? nullptr : found->second;
}

void Model::destroy() {
    // Set first, so that nothing called during the rest of the teardown can subscribe or keep
    // anything anew.
    destroyed_ = true;
    clearEvents();
    kept_.clear();
    for (ComponentContainer* container : containers()) container->destroy();
    if (type_ == SCREEN) VerimondFramework::variables()->clearScreenVarsEvent();
}

void Model::enabled(bool on) {
    for (ComponentContainer* container : containers()) container->enabled(on);
}

void Model::run() {
    if (status_ == RUNNING) return;
    // The status changes before the actions run, so an action that leads back here does nothing.
    status_ = RUNNING;
    enabled(true);
    execute(screen_.ini());
    if (!destroyed_) runModel();
}

void Model::callOperation(std::string_view name, const Arguments& arguments) {
    const auto found = operations_.find(name);
    if (found == operations_.end()) throw rt::Error("The screen's model has no such operation");
    found->second(arguments);
}

void Model::keep(rt::Subscription subscription) {
    // After `destroy`, `kept_` has already been cleared, so a late subscription is not stored.
    if (!destroyed_) kept_ += std::move(subscription);
}

void Model::execute(const ActionList& actions) {
    VerimondFrameworkScreenCommands::executeActions(actions, this, _spriteView.get(), &screen_);
}

// Kept, not put in `events_`, so that following the program's activation outlasts `clearEvents`.
void Model::followActivation() {
    // A program in the background must not drain the battery.
    keep(rt::stage().addEventListener(rt::Event::DEACTIVATE, [this] {
        rt::stage().setFrameRate(0);
        deactivate();
    }));
    keep(rt::stage().addEventListener(rt::Event::ACTIVATE, [this] {
        rt::stage().setFrameRate(VerimondFramework::ini_params()->frame_rate());
        activate();
    }));
}

std::vector<ComponentContainer*> Model::containers() const {
    // `buttons_` is made last in `iniView`, so once it is set the other two exist as well.
    if (!buttons_) return {};
    return {movies_.get(), textFields_.get(), buttons_.get()};
}

}  // namespace framework
