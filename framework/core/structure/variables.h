/*
 * Holds what the configuration says about variables: a name, a starting text, a saving flag, and
 * the action lists tied to particular values. Import copies the texts and builds the nested lists,
 * and the getters read them back by the same keys. A variable owns a list of values, and each
 * value owns a list of actions.
 */
#pragma once

#include "framework/core/structure/actions.h"

namespace framework {

/// What a screen does when a variable takes the text of `sense`.
class VerimondFrameworkValueStructure final : public Structure {
public:
    static constexpr std::string_view ELEMENT = "value";
    using Structure::Structure;

    void importFromXML(const rt::XmlElement& xml) override {
        // A new attribute has to be listed here as well as given a getter with the same key.
        importTexts(xml, {"sense"});
        importList<ActionList>(xml, "actions");
    }
    std::string sense() const { return kept("sense"); }
    const ActionList& actions() const { return nested<ActionList>("actions"); }
};

class VerimondFrameworkValuesStructureManager final : public StructureList<VerimondFrameworkValueStructure> {
public:
    using StructureList::StructureList;

    auto getValueByIndex(std::size_t index) const { return at(index); }
};

/// Under the root it declares a variable; under a screen it binds one.
class VerimondFrameworkVariableStructure final : public Structure {
public:
    static constexpr std::string_view ELEMENT = "variable";
    using Structure::Structure;

    void importFromXML(const rt::XmlElement& xml) override {
        importTexts(xml, {"name", "ini_value", "shared"});
        importList<VerimondFrameworkValuesStructureManager>(xml, "values");
    }
    // Read through the series, unlike the other texts here, so a name may contain a series
    // placeholder.
    std::string name() const { return withSeries("name"); }
    std::string ini_value() const { return kept("ini_value"); }
    /// Saved on the device.
    bool shared() const { return readFlag(kept("shared")); }
    const auto& values() const { return nested<VerimondFrameworkValuesStructureManager>("values"); }
};

class VerimondFrameworkVariablesStructureManager final
    : public StructureList<VerimondFrameworkVariableStructure> {
public:
    using StructureList::StructureList;

    auto getVariableByIndex(std::size_t index) const { return at(index); }
};

}  // namespace framework
