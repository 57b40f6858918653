/*
 * Turns the configuration's actions into objects: a list of actions, each with a name and a nested
 * list of parameters. Importing only stores the texts; placeholders are resolved when a getter is
 * called. `raise` hands the whole list on as one event.
 */
#pragma once

#include "framework/core/structure/structure_manager.h"

namespace framework {

class VerimondFrameworkParamStructure final : public Structure {
public:
    static constexpr std::string_view ELEMENT = "param";
    using Structure::Structure;

    // A parameter is the element's own text, so the base's reading of children is replaced.
    void importFromXML(const rt::XmlElement& xml) override { setProperty("param", xml.text()); }
    // Resolved anew at each call, series first and then variables, so a parameter follows a
    // variable that changes between two runs.
    std::string param() const { return withSeriesAndVariables("param"); }
};

class VerimondFrameworkParamsStructureManager final : public StructureList<VerimondFrameworkParamStructure> {
public:
    using StructureList::StructureList;

    auto getParamByIndex(std::size_t index) const { return at(index); }
};

class VerimondFrameworkActionStructure final : public Structure {
public:
    static constexpr std::string_view ELEMENT = "action";
    using Structure::Structure;

    void importFromXML(const rt::XmlElement& xml) override {
        importTexts(xml, {"name"});
        importList<VerimondFrameworkParamsStructureManager>(xml, "params");
    }
    /// The command word.
    std::string name() const { return kept("name"); }
    // The reference is to the list that the import stored; it must have run before this is called.
    const auto& params() const { return nested<VerimondFrameworkParamsStructureManager>("params"); }
};

/// The unit of behaviour in the configuration.
class VerimondFrameworkActionsStructureManager final
    : public StructureList<VerimondFrameworkActionStructure> {
public:
    using StructureList::StructureList;

    auto getActionByIndex(std::size_t index) const { return at(index); }
    /// Has the screen on show run the list.
    void raise() const;
};

using ActionList = VerimondFrameworkActionsStructureManager;

}  // namespace framework
