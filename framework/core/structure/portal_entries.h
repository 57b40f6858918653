/*
 * Reads medals and leaderboards, which share one shape: two ids and a name. The shared base does
 * the importing, and each derived class adds just the element name by which its list picks out
 * children. Both lists are searched by the game's id.
 */
#pragma once

#include "framework/core/structure/structure_manager.h"

namespace framework {

/// Something that the portal knows by an id of its own.
class PortalEntryStructure : public Structure {
public:
    using Structure::Structure;

    void importFromXML(const rt::XmlElement& xml) override { importTexts(xml, {"id", "hash_id", "name"}); }
    // The lists are indexed by the game's id, so a portal's id passed to the lookups is not
    // matched against `hash_id`.
    std::string key() const { return id(); }
    /// The game's id.
    std::string id() const { return kept("id"); }
    /// The portal's id.
    std::string hash_id() const { return kept("hash_id"); }
    std::string name() const { return kept("name"); }
};

class VerimondFrameworkMedalStructure final : public PortalEntryStructure {
public:
    // The list reads this constant at compile time to choose its children, so each entry class
    // needs its own.
    static constexpr std::string_view ELEMENT = "medal";
    using PortalEntryStructure::PortalEntryStructure;
};

class VerimondFrameworkLeaderboardStructure final : public PortalEntryStructure {
public:
    static constexpr std::string_view ELEMENT = "leaderboard";
    using PortalEntryStructure::PortalEntryStructure;
};

class VerimondFrameworkMedalsStructureManager final : public StructureList<VerimondFrameworkMedalStructure> {
public:
    using StructureList::StructureList;

    auto getMedalByIndex(std::size_t index) const { return at(index); }
    // Null for an unknown id, so the result needs a check before use.
    auto getMedalByID(std::string_view id) const { return find(id); }
};

class VerimondFrameworkLeaderboardsStructureManager final
    : public StructureList<VerimondFrameworkLeaderboardStructure> {
public:
    using StructureList::StructureList;

    auto getleaderboardByIndex(std::size_t index) const { return at(index); }
    auto getleaderboardByID(std::string_view id) const { return find(id); }
};

}  // namespace framework
