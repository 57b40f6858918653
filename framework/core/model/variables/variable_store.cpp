/*
 * Builds the game's variables from their declarations and runs the actions that the screen on show
 * binds to their values. `createSome` fills the list in portions, and lookups see only what has
 * been made so far. For a screen, `iniScreenVars` records the bindings and `iniScreenVarsEvent`
 * then listens to them, so they are called in that order.
 */
#include "framework/core/model/variables/variable_store.h"

#include "framework/events.h"

namespace framework {
namespace {

// The first value whose sense equals the variable's text wins; when none does, nothing is raised.
void react(VerimondFrameworkVariable& variable, const VerimondFrameworkVariableStructure& binding) {
    const std::string text = variable.toString();
    for (const auto& value : binding.values().items()) {
        if (value->sense() == text) return value->actions().raise();
    }
}

}  // namespace

VerimondFrameworkVariables::VerimondFrameworkVariables(const rt::XmlElement& xml)
    : declarations_(VerimondFrameworkVariablesStructureManager(xml).items()) {}

bool VerimondFrameworkVariables::createSome(const std::function<bool()>& enough) {
    // The number made so far is also the next position: stopped after 2 of 5, the next call goes
    // on with `declarations_[2]`.
    while (variables_.size() < declarations_.size()) {
        const auto& variable = variables_.emplace_back(
            std::make_shared<VerimondFrameworkVariable>(declarations_[variables_.size()]));
        byName_[variable->name()] = variable.get();
        // Asked only after a variable is made, so even a call with no time left advances by one.
        if (enough()) break;
    }
    return variables_.size() == declarations_.size();
}

VerimondFrameworkVariable* VerimondFrameworkVariables::getVariableByIndex(std::size_t index) const {
    return index < length() ? variables_[index].get() : nullptr;
}

VerimondFrameworkVariable* VerimondFrameworkVariables::getVariableByName(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

void VerimondFrameworkVariables::refresh() {
    // Cleared first, because refreshing a shared variable saves its initial value again.
    deviceStore().clear();
    for (const auto& variable : variables_) variable->refresh();
}

void VerimondFrameworkVariables::iniScreenVars(const VerimondFrameworkScreenStructure& screen) {
    clearScreenVarsEvent();
    for (const auto& binding : screen.variables().items()) {
        if (auto* variable = getVariableByName(binding->name())) bindings_[variable] = binding.get();
    }
}

void VerimondFrameworkVariables::iniScreenVarsEvent() {
    changes_.clear();
    for (const auto& bound : bindings_) {
        // The listener copies the pair of pointers, so it does not depend on the map's entry.
        changes_ += bound.first->addEventListener(VerimondFrameworkVariableEvent::ON_CHANGE,
                                                  [bound] { react(*bound.first, *bound.second); });
    }
}

void VerimondFrameworkVariables::clearScreenVarsEvent() {
    changes_.clear();
    bindings_.clear();
}

}  // namespace framework
