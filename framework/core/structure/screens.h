/*
 * Describes the screens and finds them by name or as the default. A screen owns its view, actions
 * and variable bindings as nested objects but only refers to its gate, which belongs to the
 * framework's list of gates.
 */
#pragma once

#include "framework/core/structure/variables.h"
#include "framework/core/structure/view.h"

namespace framework {

class VerimondFrameworkScreenStructure final : public Structure {
public:
    static constexpr std::string_view ELEMENT = "screen";
    using Structure::Structure;

    void importFromXML(const rt::XmlElement& xml) override;
    std::string key() const { return name(); }
    std::string name() const { return kept("name"); }
    /// Full class names.
    std::string model() const { return kept("model"); }
    std::string commands() const { return kept("commands"); }
    /// Null when the screen names no declared gate.
    const VerimondFrameworkGateStructure* gate() const { return gate_; }
    // This and the next two dereference what the import stored, so they are valid only after it.
    const auto& view() const { return nested<VerimondFrameworkViewStructure>("view"); }
    const ActionList& ini() const { return nested<ActionList>("ini"); }
    const auto& variables() const { return nested<VerimondFrameworkVariablesStructureManager>("variables"); }

private:
    // Not owned: the list of gates must outlive the screen.
    const VerimondFrameworkGateStructure* gate_ = nullptr;
};

class VerimondFrameworkScreenStructureManager final : public StructureList<VerimondFrameworkScreenStructure> {
public:
    // The base builds every screen first; the default's name is then just noted, not checked.
    explicit VerimondFrameworkScreenStructureManager(const rt::XmlElement& xml, SeriesScope scope = {})
        : StructureList(xml, std::move(scope)), defaultName_(xml.attribute("default")) {}

    auto getScreenByIndex(std::size_t index) const { return at(index); }
    auto getScreenByName(std::string_view name) const { return find(name); }
    // Null when the `default` attribute matches no screen's name.
    auto getDefaultScreen() const { return find(defaultName_); }

private:
    std::string defaultName_;
};

}  // namespace framework
