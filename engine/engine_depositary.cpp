/*
 * Parses the engine's XML documents from the embedded bundle, and fetches others with a document
 * to fall back on. Failure is never thrown at the caller: a text that can't be parsed and a search
 * without a match both give an empty element.
 */
#include "engine/engine_depositary.h"

#include "embedded/engine_documents.h"
#include "runtime/data/bundle.h"
#include "runtime/data/error.h"
#include "runtime/data/text.h"
#include "runtime/net/loader.h"

namespace engine {
namespace {

rt::XmlElement parseOrEmpty(std::string_view text) {
    try {
        return rt::parseXml(text);
    } catch (const rt::Error&) {
        return {};
    }
}

// Nothing is kept between calls, so each one reads and parses anew. A caller with frequent lookups
// should hold on to the result, as the dictionary does.
rt::XmlElement embeddedDocument(const std::string& fileName) {
    return parseOrEmpty(rt::asText(rt::readBundle(embedded::engine_documents())[fileName]));
}

}  // namespace

rt::XmlElement EngineDepositary::sites_xml() {
    return embeddedDocument("sites.xml");
}

rt::XmlElement EngineDepositary::game_xml() {
    return embeddedDocument("game.xml");
}

rt::XmlElement EngineDepositary::skins_xml() {
    return embeddedDocument("skins.xml");
}

rt::XmlElement EngineDepositary::phrases_xml() {
    return embeddedDocument("phrases.xml");
}

rt::Subscription loadDocument(const std::string& address, rt::XmlElement fallback,
                              std::function<void(rt::XmlElement)> done) {
    return rt::loadText(address, [fallback, done](const std::optional<std::string>& text) {
        // A proxy's error page may well be XML too.
        const rt::XmlElement fetched = parseOrEmpty(text.value_or(""));
        // The root's name is all that is compared; what lies below it is not checked.
        done(fetched.name() == fallback.name() ? fetched : fallback);
    });
}

rt::XmlElement defaultChild(const rt::XmlElement& parent, std::string_view name) {
    for (const rt::XmlElement& child : parent.children(name)) {
        if (child.attribute("default") == "1") return child;
    }
    return {};
}

rt::XmlElement childInLanguage(const rt::XmlElement& parent, std::string_view name,
                               std::string_view language) {
    for (const rt::XmlElement& child : parent.children(name)) {
        // The attribute alone is put in upper case, so the caller must pass upper case: "en" in
        // the document matches "EN" but not "en".
        if (rt::toUpper(child.attribute("language")) == language) return child;
    }
    return {};
}

}  // namespace engine
