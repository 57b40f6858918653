/*
 * Runs a module from its description. Activation clears what the last run left, requests the
 * skins, builds the forms one per turn, makes children and gateways, and executes the start
 * action. From then on `execute` sends each action text to a form, a gateway, a child module or a
 * registered function, and their listeners execute further actions. `variables_` links these
 * steps: fields collected from forms go in, and parameters for later calls come out. Each waiting
 * step is held in a member, so `disposeForms` can break the chain between steps.
 */
#include "engine/modules/prototype_module.h"

#include <algorithm>

#include "engine/engine_global.h"
#include "engine/events/bus.h"
#include "engine/remoting/remoting_engine_gateway.h"
#include "engine/skins/skin_manager.h"
#include "runtime/data/number_text.h"

namespace engine {
namespace {

/// However slowly the first form is painted ahead, the module starts within that.
constexpr double LONGEST_WAIT = 1000;

/// A set that the member lacks is an empty one.
const ModuleDescription::Set& setOf(const ModuleDescription::Member& member, std::string_view id) {
    // Static, because `runChild` keeps the reference in its listener long after this call.
    static const ModuleDescription::Set empty;
    const auto* set = findById(member.sets, id);
    return set ? *set : empty;
}

}  // namespace

PrototypeModule::PrototypeModule(std::string_view name, ModuleDescription description)
    : name_(name), description_(std::move(description)) {
    // Every module has this function, so an action text can close the module.
    addFunction("clearModule", [this] { clearModule(); });
}

void PrototypeModule::onActivate(const rt::Value& /*arguments*/) {
    // The qualified call bypasses a subclass's override. Listeners go first, before the forms and
    // gateways they are attached to.
    PrototypeModule::clearEvents();
    disposeForms();
    for (auto& entry : gateways_) rt::retire(std::move(entry.second));
    gateways_.clear();
    children_.clear();
    // Taken over and emptied, so the close reasons set for this run do not carry over to the next.
    parentClearEvents_ = std::exchange(nextParentClearEvents_, {});

    iniEvents();
    // With no skins to request, the start action runs inside this call, so a subclass sets its
    // variables before it calls this method.
    requestSkins();

    EngineGlobal::stage().addChild(container_);
    active_ = true;
    raiseEvent(EngineEvent::MODULE_ACTIVE, name_);
}

void PrototypeModule::iniEvents() {
    events_ += onEvent(EngineEvent::ALL_MODULE_LET_STOP, [this] { handlerCloseFormTopPrority(); });
    events_ += onEvent(EngineEvent::FORM_CLOSE,
                       [this](const rt::Value& reason) { handlerFormClose(reason.toString()); });
    events_ += EngineGlobal::stage().addEventListener(rt::Event::RESIZE, [this] { handlerStageResize(); });
    // The listener reports only later changes, so the first placing is done by hand.
    handlerStageResize();
}

void PrototypeModule::requestSkins() {
    std::vector<std::string> kinds;
    for (const auto& form : description_.forms)
        kinds.insert(kinds.end(), form.skins.begin(), form.skins.end());
    if (kinds.empty()) return buildFrom(0);

    // Skins are answered in order, so all are in when the last one is.
    const std::string last = kinds.back();
    kinds.pop_back();
    SkinManager& skins = EngineGlobal::skin_manager();
    // For kinds A, B and C, the requests for A and B are detached with empty callbacks, and C's
    // calls `buildFrom`. Clearing `skinRequests_` is thus enough to keep the building from
    // starting.
    for (const std::string& kind : kinds) skins.getSkin(kind, [](const SkinItem&) {}).detach();
    skinRequests_ += skins.getSkin(last, [this](const SkinItem&) { buildFrom(0); });
}

// Schedules one form and returns; the build step calls it again with the next index. With three
// forms, the second without skins, the calls are 0, 1 and 3: the call with 1 skips to form 2, and
// 3 ends the loop.
void PrototypeModule::buildFrom(std::size_t next) {
    for (; next < description_.forms.size(); ++next) {
        const auto& described = description_.forms[next];
        Form::Skins skins;
        for (const std::string& kind : described.skins)
            skins.push_back(EngineGlobal::skin_manager().getSkinFast(kind));
        if (skins.empty()) continue;
        auto form = rt::createClass<Form, rt::Sprite&, Form::Skins>(described.className, *container_, skins);
        const std::vector<std::string> art = form->art();
        // Reading a form's art on the spot, or building every form in one turn, would hold up that frame.
        const auto build = [this, next, &described, form = std::move(form)] {
            building_ = rt::afterFramesAlone(1, [this, next, &described, form] {
                form->build();
                // Entered only once it is built, so no action can show a form that is still
                // waiting for its art.
                forms_[described.id] = form;
                buildFrom(next + 1);
            });
        };
        const bool read = std::all_of(skins.begin(), skins.end(), [&art](const SkinItem* skin) {
            return std::all_of(art.begin(), art.end(),
                               [skin](const std::string& name) { return skin->isRead(name); });
        });
        if (read) {
            build();
        } else {
            building_ = whenRead(skins, art, build);
        }
        return;
    }
    if (forms_.empty()) return buildTheRest();
    // The start too may be long, so it waits for a turn after the one that built the last form.
    building_ = rt::afterFramesAlone(1, [this] { buildTheRest(); });
}

void PrototypeModule::buildTheRest() {
    for (const auto& child : description_.children) {
        // The stored pointer does not own the child. A class name that belongs to another kind of
        // module makes this cast throw `std::bad_cast`.
        children_[child.id] = &dynamic_cast<PrototypeModule&>(EngineGlobal::module(child.className));
    }
    for (const auto& gateway : description_.gateways) {
        gateways_[gateway.id] = rt::createClass<RemotingEngineGateway>(gateway.className);
    }
    if (forms_.empty() || description_.children.empty()) return startWhenPainted();
    // A child made for the first time reads its description, so the start waits for a turn of its own.
    building_ = rt::afterFramesAlone(1, [this] { startWhenPainted(); });
}

void PrototypeModule::startWhenPainted() {
    const ModuleAction first = ModuleAction::parse(description_.start);
    const std::shared_ptr<Form> form =
        first.kind == ModuleAction::Kind::Form ? getFormByID(first.target) : nullptr;
    // Only a start action that names a built form has something to paint; others run at once.
    if (!form) return start();
    // The first form is painted while it is hidden: painting it as it shows would hold up that frame.
    const auto begin = [this] {
        // Whichever comes first, the painting or the time limit, cancels the other, so the start
        // action runs once.
        startAhead_.clear();
        start();
    };
    startAhead_ += form->paintAhead(begin);
    startAhead_ += rt::setTimeout(LONGEST_WAIT, begin);
}

void PrototypeModule::start() {
    execute(description_.start);
}

void PrototypeModule::handlerStageResize() {
    const rt::Stage& stage = EngineGlobal::stage();
    // The origin is the stage's centre on a whole pixel: a width of 801 gives 400.5, which becomes
    // 401.
    container_->setPosition(rt::roundHalfUp(stage.stageWidth() / 2),
                            rt::roundHalfUp(stage.stageHeight() / 2));
}

void PrototypeModule::handlerFormClose(const std::string& reason) {
    // The module's own listener runs before the clearing, while its forms and variables can still
    // be used.
    runListenerOf(description_.listeners, reason);
    if (std::count(parentClearEvents_.begin(), parentClearEvents_.end(), reason) > 0) clearModule();
}

// Unlike `clearModule`, this keeps the built forms and raises no event.
void PrototypeModule::handlerCloseFormTopPrority() {
    container_->removeFromParent();
    clearEvents();
}

void PrototypeModule::clearModule() {
    // Reset before the event, so that its listeners find the module inactive.
    active_ = false;
    raiseEvent(EngineEvent::MODULE_DEACTIVE, name_);
    container_->removeFromParent();
    clearEvents();
    disposeForms();
}

void PrototypeModule::clearEvents() {
    hideForms();
    // The gateways themselves stay; a reply that arrives after this finds no listener here.
    gatewayListeners_.clear();
    childListener_.end();
    events_.clear();
}

void PrototypeModule::disposeForms() {
    skinRequests_.clear();
    building_.end();
    startAhead_.clear();
    // Emptied before the loop, so that nothing called by `clear` can find a form that is being
    // disposed of.
    for (auto& entry : std::exchange(forms_, {})) {
        entry.second->clear();
        rt::retire(std::move(entry.second));
    }
    container_->removeChildren();
}

void PrototypeModule::hideForms() {
    for (const auto& entry : forms_) entry.second->deactivateForm();
    formListeners_.clear();
    // Without this, `showForm` would refuse to show the same form again.
    shownForm_.clear();
}

// The reply reaches functions only; the other kinds take their parameters from the description and
// `variables_`.
void PrototypeModule::execute(std::string_view actionText, const rt::Value& reply) {
    const ModuleAction action = ModuleAction::parse(actionText);
    switch (action.kind) {
        case ModuleAction::Kind::Module: return runChild(action);
        case ModuleAction::Kind::Form: return showForm(action);
        case ModuleAction::Kind::Gateway: return callGateway(action);
        case ModuleAction::Kind::Function:
            return activateFunction(action.target.substr(ModuleAction::FUNCTION.size()), reply);
        case ModuleAction::Kind::None: return;
    }
}

void PrototypeModule::showForm(const ModuleAction& action) {
    const std::shared_ptr<Form> form = getFormByID(action.target);
    // A form that is already shown keeps its present set, even if the action names another one.
    if (!form || shownForm_ == action.target) return;
    const auto& described = *findById(description_.forms, action.target);
    const auto& set = setOf(described, action.set);

    hideForms();
    shownForm_ = action.target;
    form->iniData(evaluate(set.params));
    for (const auto& listener : set.listeners) {
        formListeners_ +=
            form->addEventListener(listener.event, [this, &listener, &described, shown = form.get()] {
                if (!listener.keep) hideForms();
                // Collected before the actions run, so that their parameters can use the fields.
                // Hiding leaves the form in `forms_`, so `shown` is still valid here.
                if (!described.fieldsCollector.empty())
                    variables_.set(described.fieldsCollector, shown->getFields());
                run(listener);
            });
    }
    form->activateForm(set.show);
}

void PrototypeModule::callGateway(const ModuleAction& action) {
    const auto found = gateways_.find(action.target);
    if (found == gateways_.end()) return;
    const std::shared_ptr<RemotingEngineGateway> gateway = found->second;
    const auto& set = setOf(*findById(description_.gateways, action.target), action.set);
    // Checked before the start event, which would otherwise have no reply to bring its stop event.
    if (!gateway->hasOperation(set.operation)) return;

    gatewayListeners_.clear();
    raiseEvent(EngineEvent::ENGINE_REQUEST_START, set.info);
    for (const auto& listener : set.listeners) {
        gatewayListeners_ +=
            gateway->addEventListener<ValueEvent>(listener.event, [this, &listener](const ValueEvent& reply) {
                // The first answer drops all listeners of the request, so only one of them runs
                // its actions.
                gatewayListeners_.clear();
                raiseEvent(EngineEvent::ENGINE_REQUEST_STOP);
                run(listener, reply.value);
            });
    }
    // Called last, so that an immediate answer finds its listener.
    gateway->callOperation(set.operation, evaluate(set.params));
}

void PrototypeModule::runChild(const ModuleAction& action) {
    const auto found = children_.find(action.target);
    if (found == children_.end()) return;
    const auto& described = *findById(description_.children, action.target);
    const auto& set = setOf(described, action.set);

    // Subscribed before the child is activated, because a child may close during its activation,
    // as `ModuleSubmitScore` does when there is no board to send to.
    childListener_ = onEvent(EngineEvent::FORM_CLOSE, [this, &set](const rt::Value& reason) {
        runListenerOf(set.listeners, reason.toString());
    });
    // Must precede `activate`, which takes these reasons over.
    found->second->iniClearEvents(described.clearParentEvents);
    found->second->activate(evaluate(described.params));
}

void PrototypeModule::activateFunction(std::string_view name, const rt::Value& reply) {
    // An unknown name is ignored.
    if (const auto found = functions_.find(name); found != functions_.end()) found->second(reply);
}

void PrototypeModule::run(const ModuleDescription::Listener& listener, const rt::Value& reply) {
    for (const std::string& action : listener.actions) execute(action, reply);
}

void PrototypeModule::runListenerOf(const Listeners& listeners, std::string_view closeReason) {
    for (const auto& listener : listeners) {
        // The first match wins; a second listener for the same reason would not run.
        if (listener.event == closeReason) return run(listener);
    }
}

rt::List PrototypeModule::evaluate(const std::vector<ModuleDescription::Param>& params) const {
    rt::List values;
    // A variable gives its current value and anything else its literal text. The order is kept,
    // since `onActivate` reads its arguments by position.
    for (const auto& param : params) values.push_back(param.variable ? variables_[param.text] : param.text);
    return values;
}

}  // namespace engine
