/*
 * Describes a view: its symbol and the buttons, movies and text fields laid over its children. The
 * view's import builds one list for each kind of component, and every component names its child by
 * a dotted path. Texts and action lists are stored under string keys at import and read back by
 * the getters, so the keys on both sides have to agree. Movies and text fields can also be looked
 * up by instance name.
 */
#pragma once

#include "framework/core/structure/gates.h"

namespace framework {

/// Declares a component over one of the view's children.
class ComponentStructure : public Structure {
public:
    using Structure::Structure;

    /// A dotted path below the view.
    std::string instance_name() const { return kept("instance_name"); }
};

// A button carries its starting state and six separate action lists, one for each occasion on
// which it can act.
class VerimondFrameworkButtonStructure final : public ComponentStructure {
public:
    static constexpr std::string_view ELEMENT = "button";
    using ComponentStructure::ComponentStructure;

    void importFromXML(const rt::XmlElement& xml) override {
        importTexts(xml, {"instance_name", "text", "group", "type", "selected", "visible", "enabled", "value",
                          "skin"});
        // Each occasion is an element of its own with the actions inside it. The list is read back
        // under the holder's name, not under "actions", which is what keeps the six lists apart. A
        // new occasion needs an entry here and a getter with the same key.
        for (const char* holder : {"roll_over", "roll_out", "click", "on_select", "on_deselect", "error"}) {
            importList<ActionList>(xml, holder, "actions");
        }
    }

    /// The id of the caption's word.
    std::string text() const { return kept("text"); }
    std::string group() const { return kept("group"); }
    std::string type() const { return kept("type"); }
    std::string skin() const { return kept("skin"); }
    // Taken through the full resolution, so a value may use placeholders and ranges, while the
    // caption, group, type and skin are read with `kept`.
    std::string value() const { return getStringWithValue("value"); }
    // The fallbacks differ on purpose of use: a button that says nothing about its state is
    // unselected, visible and enabled. The flags accept series and variable placeholders.
    bool selected() const { return readFlag(withSeriesAndVariables("selected"), false); }
    bool visible() const { return readFlag(withSeriesAndVariables("visible"), true); }
    bool enabled() const { return readFlag(withSeriesAndVariables("enabled"), true); }

    const ActionList& roll_over() const { return nested<ActionList>("roll_over"); }
    const ActionList& roll_out() const { return nested<ActionList>("roll_out"); }
    const ActionList& click() const { return nested<ActionList>("click"); }
    const ActionList& on_select() const { return nested<ActionList>("on_select"); }
    const ActionList& on_deselect() const { return nested<ActionList>("on_deselect"); }
    const ActionList& error() const { return nested<ActionList>("error"); }
};

class VerimondFrameworkButtonsStructureManager final
    : public StructureList<VerimondFrameworkButtonStructure> {
public:
    using StructureList::StructureList;

    auto geButtonByIndex(std::size_t index) const { return at(index); }
};

// A movie pairs playback settings with a list of frames, which is imported as a nested structure
// like the action lists of a button.
class VerimondFrameworkMovieStructure final : public ComponentStructure {
public:
    static constexpr std::string_view ELEMENT = "movie";
    using ComponentStructure::ComponentStructure;

    void importFromXML(const rt::XmlElement& xml) override {
        importTexts(xml, {"instance_name", "play", "stop", "url"});
        importList<VerimondFrameworkFramesStructureManager>(xml, "frames");
    }
    // The instance name doubles as the key of the list, matching the lookup by instance name in
    // the manager below. Buttons define no such key and are reached by index.
    std::string key() const { return instance_name(); }
    /// Each is a label or a frame number.
    std::string play() const { return kept("play"); }
    std::string stop() const { return kept("stop"); }
    /// The address of an advert list.
    std::string url() const { return kept("url"); }
    const auto& frames() const { return nested<VerimondFrameworkFramesStructureManager>("frames"); }
};

class VerimondFrameworkMoviesStructureManager final : public StructureList<VerimondFrameworkMovieStructure> {
public:
    using StructureList::StructureList;

    auto geMovieByIndex(std::size_t index) const { return at(index); }
    auto getMovieByInstanceName(std::string_view name) const { return find(name); }
};

class VerimondFrameworkTextFieldStructure final : public ComponentStructure {
public:
    static constexpr std::string_view ELEMENT = "text_field";
    using ComponentStructure::ComponentStructure;

    void importFromXML(const rt::XmlElement& xml) override { importTexts(xml, {"instance_name", "text"}); }
    // Same rule as for movies: the key has to remain the instance name for the lookup by name to
    // work.
    std::string key() const { return instance_name(); }
    /// The id of a word.
    std::string text() const { return kept("text"); }
};

class VerimondFrameworkTextFieldsStructureManager final
    : public StructureList<VerimondFrameworkTextFieldStructure> {
public:
    using StructureList::StructureList;

    auto getTextFieldByIndex(std::size_t index) const { return at(index); }
    auto getTextFieldByInstanceName(std::string_view name) const { return find(name); }
};

class VerimondFrameworkViewStructure final : public Structure {
public:
    using Structure::Structure;

    void importFromXML(const rt::XmlElement& xml) override {
        // The configuration spells this attribute "depository", while the getter is called
        // `depositary`. The string here and the one in the getter must stay alike.
        importTexts(xml, {"depository"});
        importList<VerimondFrameworkButtonsStructureManager>(xml, "buttons");
        importList<VerimondFrameworkMoviesStructureManager>(xml, "movies");
        importList<VerimondFrameworkTextFieldsStructureManager>(xml, "text_fields");
    }
    /// The view's symbol.
    std::string depositary() const { return asWritten("depository"); }
    const auto& buttons() const { return nested<VerimondFrameworkButtonsStructureManager>("buttons"); }
    const auto& movies() const { return nested<VerimondFrameworkMoviesStructureManager>("movies"); }
    const auto& text_fields() const {
        return nested<VerimondFrameworkTextFieldsStructureManager>("text_fields");
    }
};

}  // namespace framework
