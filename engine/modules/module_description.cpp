/*
 * Turns a module's XML document into plain structures of strings and lists, and takes action texts
 * apart into kind, target and set. The constructor reads each group of elements with `readAll` and
 * a reader for that group, and the readers for forms, gateways and children go on down to sets,
 * parameters and listeners. The embedded documents are found by accessor name plus extension.
 */
#include "engine/modules/module_description.h"

#include "embedded/module_descriptions.h"
#include "runtime/data/bundle.h"
#include "runtime/data/text.h"

namespace engine {
namespace {

using Description = ModuleDescription;

constexpr std::string_view EXTENSION = ".xml";

// The item type is whatever `read` returns. `decltype` does not evaluate its operand, so `read` is
// not run on the parent. Without matching elements the list is empty.
template <class Read>
auto readAll(const rt::XmlElement& parent, std::string_view name, Read read) {
    std::vector<decltype(read(parent))> items;
    for (const rt::XmlElement& element : parent.children(name)) items.push_back(read(element));
    return items;
}

std::string readText(const rt::XmlElement& element) {
    return element.text();
}

Description::Param readParam(const rt::XmlElement& element) {
    return {element.text(), element.attribute("type") == "var"};
}

Description::Listener readListener(const rt::XmlElement& element) {
    // The three actions are stored by position, so their order here must stay before, present,
    // after.
    return {
        .event = element.attribute("event"),
        .actions = {element.attribute("before"), element.attribute("present"), element.attribute("after")},
        .keep = element.attribute("keep") == "1"};
}

// `operation` comes from the parent, not from the set itself. Under a gateway the parent is a
// `metod` element, so each set carries the name of the method that it belongs to.
std::vector<Description::Set> readSets(const rt::XmlElement& parent) {
    return readAll(parent, "set", [&](const rt::XmlElement& element) {
        return Description::Set{.id = element.attribute("id"),
                                .params = readAll(element, "param", readParam),
                                .listeners = readAll(element, "listener", readListener),
                                .show = element.attribute("show"),
                                .operation = parent.attribute("name"),
                                .info = element.attribute("info")};
    });
}

Description::Form readForm(const rt::XmlElement& element) {
    return {{element.attribute("id"), element.attribute("class"), readSets(element)},
            readAll(element, "skin", readText),
            element.attribute("fields_collector")};
}

Description::Member readGateway(const rt::XmlElement& element) {
    Description::Member gateway{element.attribute("id"), element.attribute("class"), {}};
    // Flattens the methods into one list: two methods with two and three sets give five sets.
    // Their `operation` still tells them apart, but `findById` sees one list, and of two equal ids
    // it finds the first.
    for (const auto& sets : readAll(element, "metod", readSets)) {
        gateway.sets.insert(gateway.sets.end(), sets.begin(), sets.end());
    }
    return gateway;
}

Description::Child readChild(const rt::XmlElement& element) {
    return {{element.attribute("id"), element.attribute("get"), readSets(element)},
            readAll(element, "param", readParam),
            readAll(element, "clear_parent_event", readText)};
}

}  // namespace

// Splits at the set marker first, then looks for a kind in what stands before it.
// ":form:alert:set:error" gives ":form:alert" and "error", then the target ":form:alert" and the
// set ":set:error", both with their prefixes put back.
ModuleAction ModuleAction::parse(std::string_view text) {
    const std::vector<std::string> parts = rt::split(text, SET);
    const std::string set = parts.size() > 1 ? std::string(SET) + parts[1] : "";
    const std::pair<std::string_view, Kind> kinds[] = {
        {MODULE, Kind::Module}, {FORM, Kind::Form}, {FUNCTION, Kind::Function}, {GATEWAY, Kind::Gateway}};
    for (const auto& [prefix, kind] : kinds) {
        const std::vector<std::string> pieces = rt::split(parts[0], prefix);
        if (pieces.size() > 1) return {kind, std::string(prefix) + pieces[1], set};
    }
    // Text with none of the four prefixes gives `Kind::None` with an empty target, and a set it
    // may have named is dropped too.
    return {};
}

ModuleDescription::ModuleDescription(const rt::XmlElement& root)
    : start(root.attribute("start")),
      listeners(readAll(root, "listener", readListener)),
      forms(readAll(root, "form", readForm)),
      gateways(readAll(root, "gate", readGateway)),
      children(readAll(root, "module", readChild)) {}

ModuleDescription ModuleDescription::embedded(std::string_view accessor) {
    const auto files = rt::readBundle(embedded::module_descriptions());
    return ModuleDescription(rt::parseXml(rt::asText(files.at(std::string(accessor).append(EXTENSION)))));
}

std::vector<std::string> ModuleDescription::embeddedNames() {
    std::vector<std::string> names;
    for (const auto& file : rt::readBundle(embedded::module_descriptions())) {
        // Takes off what `embedded` appends, so these names can be passed to it as they are.
        names.push_back(rt::replaceAll(file.first, EXTENSION, ""));
    }
    return names;
}

}  // namespace engine
