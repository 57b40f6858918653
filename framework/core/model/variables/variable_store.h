#pragma once

#include <functional>
#include <map>
#include <vector>

#include "framework/core/model/variables/variable.h"
#include "framework/core/structure/screens.h"

namespace framework {

/// The game's variables, and their bindings to the screen on show.
class VerimondFrameworkVariables : public rt::Object, public rt::EventDispatcher {
public:
    /// Over the configuration's element `variables`; it has none of them until `createSome` makes them.
    explicit VerimondFrameworkVariables(const rt::XmlElement& xml);
    /// Makes the variables in order, restoring each, until `enough` holds; true once all are there. A large
    /// list is made over several turns, which saving each one's initial value could not do in one.
    bool createSome(const std::function<bool()>& enough);

    std::size_t length() const { return variables_.size(); }
    /// Both give null when there is none. A variable lives as long as the store.
    VerimondFrameworkVariable* getVariableByIndex(std::size_t index) const;
    VerimondFrameworkVariable* getVariableByName(std::string_view name) const;
    /// Forgets everything that was saved and resets every variable.
    void refresh();

    void iniScreenVars(const VerimondFrameworkScreenStructure& screen);
    void iniScreenVarsEvent();
    void clearScreenVarsEvent();

private:
    std::vector<std::shared_ptr<const VerimondFrameworkVariableStructure>> declarations_;
    std::vector<std::shared_ptr<VerimondFrameworkVariable>> variables_;
    std::map<std::string, VerimondFrameworkVariable*, std::less<>> byName_;
    std::map<VerimondFrameworkVariable*, const VerimondFrameworkVariableStructure*> bindings_;
    rt::Subscriptions changes_;
};

}  // namespace framework
