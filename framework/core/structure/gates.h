/*
 * Describes gates and the actions tied to their frames. A gate holds a list of frames and a frame
 * holds a list of actions, each built while its parent is imported. Both lists can be searched by
 * name, because their items offer a `key()`.
 */
#pragma once

#include "framework/core/structure/actions.h"

namespace framework {

/// What happens when a gate or a movie reaches a frame.
class VerimondFrameworkFrameStructure final : public Structure {
public:
    static constexpr std::string_view ELEMENT = "frame";
    using Structure::Structure;

    void importFromXML(const rt::XmlElement& xml) override {
        // The name stays a text even when it is a number, so frame 12 is found as "12".
        importTexts(xml, {"name"});
        importList<ActionList>(xml, "actions");
    }
    std::string key() const { return name(); }
    /// A label or a frame number.
    std::string name() const { return kept("name"); }
    const ActionList& actions() const { return nested<ActionList>("actions"); }
};

class VerimondFrameworkFramesStructureManager final : public StructureList<VerimondFrameworkFrameStructure> {
public:
    using StructureList::StructureList;

    auto getFrameByIndex(std::size_t index) const { return at(index); }
    auto getFrameByName(std::string_view name) const { return find(name); }
};

class VerimondFrameworkGateStructure final : public Structure {
public:
    static constexpr std::string_view ELEMENT = "gate";
    using Structure::Structure;

    void importFromXML(const rt::XmlElement& xml) override {
        // The two texts are read differently: the name is held once it has resolved to something,
        // while the depository is resolved at every call.
        importTexts(xml, {"name", "depository"});
        importList<VerimondFrameworkFramesStructureManager>(xml, "frames");
    }
    // `StructureList` indexes by this while it is being built, so the name is resolved, and held,
    // at that moment.
    std::string key() const { return name(); }
    std::string name() const { return kept("name"); }
    /// The symbol of the gate's clip.
    std::string depositary() const { return getStringWithValue("depository"); }
    const auto& frames() const { return nested<VerimondFrameworkFramesStructureManager>("frames"); }
};

class VerimondFrameworkGatesStructureManager final : public StructureList<VerimondFrameworkGateStructure> {
public:
    using StructureList::StructureList;

    auto getGateByIndex(std::size_t index) const { return at(index); }
    // Null for an unknown name; when two gates share a name, the later one is found.
    auto getGateByName(std::string_view name) const { return find(name); }
};

}  // namespace framework
