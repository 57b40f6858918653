#pragma once

#include <string>
#include <vector>

#include "runtime/data/xml.h"

namespace engine {

/// ":form:alert:set:error" taken apart. The target keeps its prefix, as the ids of a description do.
struct ModuleAction {
    enum class Kind { None, Module, Form, Function, Gateway };

    static constexpr std::string_view MODULE = ":module:";
    static constexpr std::string_view FORM = ":form:";
    static constexpr std::string_view GATEWAY = ":gateway:";
    static constexpr std::string_view FUNCTION = ":function:";
    static constexpr std::string_view SET = ":set:";

    static ModuleAction parse(std::string_view text);

    Kind kind = Kind::None;
    std::string target;
    std::string set;
};

/// What a form module does, as read from its document (docs/engine_modules.md).
struct ModuleDescription {
    struct Param {
        std::string text;
        bool variable = false;
    };
    struct Listener {
        std::string event;
        /// Before, present and after.
        std::vector<std::string> actions;
        bool keep = false;
    };
    /// One way of showing a form, calling a gateway or running a child.
    struct Set {
        std::string id;
        std::vector<Param> params;
        std::vector<Listener> listeners;
        std::string show;
        std::string operation;
        std::string info;
    };
    struct Member {
        std::string id;
        /// For a child module, the name of its accessor.
        std::string className;
        std::vector<Set> sets;
    };
    struct Form : Member {
        std::vector<std::string> skins;
        std::string fieldsCollector;
    };
    struct Child : Member {
        std::vector<Param> params;
        std::vector<std::string> clearParentEvents;
    };

    explicit ModuleDescription(const rt::XmlElement& root);
    /// From assets/xml/engine/modules/, where each is named after its module's accessor.
    static ModuleDescription embedded(std::string_view accessor);
    static std::vector<std::string> embeddedNames();

    std::string start;
    std::vector<Listener> listeners;
    std::vector<Form> forms;
    std::vector<Member> gateways;
    std::vector<Child> children;
};

/// Null when there is none.
template <class T>
const T* findById(const std::vector<T>& items, std::string_view id) {
    for (const T& item : items) {
        if (item.id == id) return &item;
    }
    return nullptr;
}

}  // namespace engine
