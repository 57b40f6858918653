/*
 * Stores an element's texts as properties and resolves their placeholders on reading. Imports go
 * through `setProperty`, and the getters fetch the raw text and pass it to the translator with the
 * object's scope. Resolved texts may be held in `kept_`, which has to stay in step with the
 * properties.
 */
#include "framework/core/structure/structured_object.h"

#include "framework/core/structure/translator.h"

namespace framework {
namespace {

// A child with children of its own is taken as markup. The text "null" becomes a null value, but
// stays a text under the types String and Class.
rt::Value typedValue(const rt::XmlElement& element) {
    const std::string text = element.hasChildren() ? element.markup() : element.text();
    rt::Value value = text == "null" ? rt::Value(nullptr) : text;
    const std::string& type = element.attribute("type");
    if (type == "Number") return value.toNumber();
    if (type == "String" || type == "Class") return text;
    // Only the exact word counts: "1" gives false here, unlike in `readFlag`.
    if (type == "Boolean") return text == "true";
    return value;
}

}  // namespace

void Structure::setProperty(std::string_view key, rt::Value value) {
    properties_.set(key, std::move(value));
    // Without this, `kept` would go on returning the text resolved from the former value.
    kept_.erase(std::string(key));
}

void Structure::importFromObject(const rt::Map& object) {
    for (const auto& [key, value] : object) setProperty(key, value);
}

void Structure::importFromXML(const rt::XmlElement& xml) {
    for (const rt::XmlElement& child : xml.children())
        Structure::setProperty(child.name(), typedValue(child));
}

void Structure::importTexts(const rt::XmlElement& xml, std::initializer_list<std::string_view> children) {
    for (std::string_view child : children) setProperty(child, xml.child(child).text());
}

std::string Structure::getStringWithSerires(std::string_view text) const {
    return Translator::getStringWithSeries(text, scope_);
}

std::string Structure::getStringWithVariables(std::string_view text) {
    return Translator::getStringWithVariables(text);
}

std::string Structure::getStringWithValue(std::string_view key) const {
    return Translator::getStringWithValue(asWritten(key), scope_);
}

std::string Structure::kept(std::string_view key) const {
    if (const auto found = kept_.find(key); found != kept_.end()) return found->second;
    std::string text = getStringWithValue(key);
    // An empty result is not held, so a text that resolves to nothing now is tried again at the
    // next read.
    if (!text.empty()) kept_.emplace(key, text);
    return text;
}

bool readFlag(std::string_view text, bool whenEmpty) {
    // "2" gives true and "0" false; the fallback applies to an empty text alone.
    return text.empty() ? whenEmpty : rt::Value(rt::Value(text).toNumber()).toBoolean();
}

VerimondFrameworkSeriesStructure::VerimondFrameworkSeriesStructure(std::string_view name,
                                                                   const rt::List& values) {
    // A series is filled from its arguments rather than from an element, so no import is needed.
    Structure::setProperty("name", name);
    Structure::setProperty("values", values);
}

}  // namespace framework
