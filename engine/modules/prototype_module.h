#pragma once

#include "engine/forms/form.h"
#include "engine/modules/i_module.h"
#include "engine/modules/module_description.h"

namespace engine {

class RemotingEngineGateway;

/// A form module: the one interpreter of module descriptions (docs/engine_modules.md). Every activation
/// builds its forms and gateways anew; at most one form shows, and one server call is heard, at a time.
class PrototypeModule : public IModule {
public:
    /// Gets the server's reply when a gateway listener runs it, else undefined.
    using Function = std::function<void(const rt::Value& reply)>;

    bool active() const { return active_; }
    const ModuleDescription& description() const { return description_; }
    bool hasFunction(std::string_view name) const { return functions_.contains(name); }

    /// Runs one action string. One that names something the module lacks does nothing.
    void execute(std::string_view action, const rt::Value& reply = {});
    virtual void clearModule();
    /// A parent's close reasons, on which the next activation clears itself.
    void iniClearEvents(std::vector<std::string> reasons) { nextParentClearEvents_ = std::move(reasons); }

    /// Null unless the forms are built and that one is a T.
    template <class T = Form>
    std::shared_ptr<T> getFormByID(std::string_view id) const {
        const auto found = forms_.find(id);
        return found == forms_.end() ? nullptr : std::dynamic_pointer_cast<T>(found->second);
    }

protected:
    PrototypeModule(std::string_view name, ModuleDescription description);

    /// Offers an operation to ":function:" actions. It takes the reply or nothing.
    template <class Operation>
    void addFunction(std::string_view name, Operation operation) {
        if constexpr (std::is_invocable_v<Operation&>) {
            functions_[std::string(name)] = [operation](const rt::Value&) { operation(); };
        } else {
            functions_[std::string(name)] = std::move(operation);
        }
    }

    /// An override stores its arguments in `variables_` and then calls this.
    void onActivate(const rt::Value& arguments) override;
    /// Runs the start action, once the skins are in and everything is built.
    virtual void start();
    /// An override adds its own subscriptions to `events_` and calls this.
    virtual void iniEvents();
    /// Hides the forms and ends every subscription.
    virtual void clearEvents();
    virtual void handlerCloseFormTopPrority();
    /// Keeps the container at the centre of the stage.
    virtual void handlerStageResize();

    const std::shared_ptr<rt::Sprite> container_ = std::make_shared<rt::Sprite>();
    /// What params of type "var" read. They outlive an activation.
    rt::Map variables_;
    rt::Subscriptions events_;

private:
    using Listeners = std::vector<ModuleDescription::Listener>;

    void requestSkins();
    /// One form at a time, each once its art is read and on a turn of its own; then, on a turn after the
    /// last, the rest.
    void buildFrom(std::size_t next);
    /// The children, the gateways and then the start.
    void buildTheRest();
    void startWhenPainted();
    void disposeForms();
    void hideForms();
    void showForm(const ModuleAction& action);
    void callGateway(const ModuleAction& action);
    void runChild(const ModuleAction& action);
    void activateFunction(std::string_view name, const rt::Value& reply);
    void run(const ModuleDescription::Listener& listener, const rt::Value& reply = {});
    void runListenerOf(const Listeners& listeners, std::string_view closeReason);
    void handlerFormClose(const std::string& reason);
    rt::List evaluate(const std::vector<ModuleDescription::Param>& params) const;

    template <class T>
    using ById = std::map<std::string, T, std::less<>>;

    const std::string name_;
    const ModuleDescription description_;
    ById<Function> functions_;
    bool active_ = true;

    ById<std::shared_ptr<Form>> forms_;
    ById<std::shared_ptr<RemotingEngineGateway>> gateways_;
    ById<PrototypeModule*> children_;
    std::string shownForm_;
    std::vector<std::string> parentClearEvents_;
    std::vector<std::string> nextParentClearEvents_;

    rt::Subscriptions skinRequests_;
    rt::Subscription building_;
    /// From the building of the forms to the start.
    rt::Subscriptions startAhead_;
    rt::Subscriptions formListeners_;
    rt::Subscriptions gatewayListeners_;
    rt::Subscription childListener_;
};

}  // namespace engine
