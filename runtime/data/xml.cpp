/*
 * Holds an XML tree, builds it from parser events and writes it back as markup. `parseXml` checks
 * the text and gives the host's parser an `XmlBuilder`, which keeps a stack of open nodes and
 * attaches new content to the top one. Elements are handles that share constant nodes, and a
 * handle without a node answers as an empty element.
 */
#include "runtime/data/xml.h"

#include <algorithm>

#include "runtime/data/codecs.h"
#include "runtime/data/nesting.h"
#include "runtime/data/text.h"

namespace rt {

// `texts` has one entry more than `children`: text i stands before child i. That is why it starts
// with one empty string.
struct XmlElement::Node {
    std::string name;
    std::vector<XmlAttribute> attributes;
    std::vector<XmlElement> children;
    /// The character data before each child, and after the last one.
    std::vector<std::string> texts = {""};
};

namespace {

// Attributes are searched one by one, so a hostile number of them would take quadratic time.
constexpr std::size_t MAX_ATTRIBUTES = 256;

const std::string& noText() {
    static const std::string NONE;
    return NONE;
}

// The pointer leads into the vector and holds only until the vector changes.
const XmlAttribute* findAttribute(const std::vector<XmlAttribute>& attributes, std::string_view name) {
    const auto found = std::find_if(attributes.begin(), attributes.end(),
                                    [&](const XmlAttribute& attribute) { return attribute.name == name; });
    return found == attributes.end() ? nullptr : &*found;
}

std::string escapeCharacterData(std::string_view text) {
    // The ampersand goes first; otherwise the "&" of a fresh "&lt;" would be escaped again, to
    // "&amp;lt;".
    return replaceAll(replaceAll(replaceAll(text, "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
}

}  // namespace

const std::string& XmlElement::name() const {
    return node_ ? node_->name : noText();
}

const std::string& XmlElement::attribute(std::string_view name) const {
    const XmlAttribute* found = findAttribute(attributes(), name);
    return found ? found->value : noText();
}

bool XmlElement::hasAttribute(std::string_view name) const {
    return findAttribute(attributes(), name) != nullptr;
}

const std::vector<XmlAttribute>& XmlElement::attributes() const {
    static const std::vector<XmlAttribute> NONE;
    return node_ ? node_->attributes : NONE;
}

XmlElement XmlElement::child(std::string_view name) const {
    if (!node_) return {};
    for (const XmlElement& element : node_->children) {
        if (element.name() == name) return element;
    }
    return {};
}

std::vector<XmlElement> XmlElement::children(std::string_view name) const {
    std::vector<XmlElement> elements = children();
    std::erase_if(elements, [&](const XmlElement& element) { return element.name() != name; });
    return elements;
}

std::vector<XmlElement> XmlElement::children() const {
    return node_ ? node_->children : std::vector<XmlElement>();
}

bool XmlElement::hasChildren() const {
    return node_ && !node_->children.empty();
}

// Text of child elements is left out: `<a>x<b>y</b>z</a>` gives "xz".
std::string XmlElement::text() const {
    return node_ ? trim(join(node_->texts, "")) : "";
}

std::string XmlElement::markup() const {
    if (!node_) return "";
    std::string tag = '<' + name();
    for (const auto& [key, value] : attributes()) tag += ' ' + key + "=\"" + escapeXml(value) + '"';
    const std::string inner = innerMarkup();
    // An element with neither children nor visible text is written in the short form, `<a/>`.
    return inner.empty() ? tag + "/>" : tag + '>' + inner + "</" + name() + '>';
}

std::string XmlElement::innerMarkup() const {
    std::string markup;
    for (std::size_t i = 0; node_ && i < node_->texts.size(); ++i) {
        // Text of nothing but white space is dropped; other text keeps the white space around it.
        if (!trim(node_->texts[i]).empty()) markup += escapeCharacterData(node_->texts[i]);
        if (i < node_->children.size()) markup += node_->children[i].markup();
    }
    return markup;
}

XmlElement parseXml(std::string_view text) {
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    // The mark is no part of the document; passed on as text, it would be refused for standing
    // outside the root.
    if (text.starts_with(BYTE_ORDER_MARK)) text.remove_prefix(BYTE_ORDER_MARK.size());
    if (!isValidUtf8(text) || text.find('\0') != std::string_view::npos) {
        throw Error("malformed XML: not UTF-8 text");
    }
    XmlBuilder builder;
    codecs().parseXml(text, builder);
    if (!builder.root()) throw Error("malformed XML: no root element");
    return builder.root();
}

std::string escapeXml(std::string_view text) {
    return replaceAll(escapeCharacterData(text), "\"", "&quot;");
}

void XmlBuilder::open(std::string name) {
    // Checked before the node is linked in, so a document that is too deep leaves the tree as it
    // was.
    checkDepth(open_.size());
    if (open_.empty() && root_) throw Error("malformed XML: more than one root element");

    const auto node = std::make_shared<XmlElement::Node>();
    node->name = std::move(name);
    if (open_.empty()) {
        root_.node_ = node;
    } else {
        // The child and the text slot after it are added as a pair, which keeps `texts` one
        // longer. The parent already shares the node here, so what is added to it later shows up
        // in the tree.
        open_.back()->children.emplace_back().node_ = node;
        open_.back()->texts.emplace_back();
    }
    open_.push_back(node);
}

// Applies to the innermost open element, so there must be one, and its attributes must come before
// its children.
void XmlBuilder::addAttribute(std::string name, std::string value) {
    std::vector<XmlAttribute>& attributes = open_.back()->attributes;
    if (attributes.size() == MAX_ATTRIBUTES) throw Error("malformed XML: too many attributes");
    if (findAttribute(attributes, name))
        throw Error("malformed XML: the attribute \"" + name + "\" is repeated");
    attributes.push_back({std::move(name), std::move(value)});
}

void XmlBuilder::addText(std::string_view text) {
    if (!open_.empty()) {
        // Appending lets text that arrives in several calls, such as around a comment, end up in
        // one slot.
        open_.back()->texts.back() += text;
    } else if (!trim(text).empty()) {
        throw Error("malformed XML: text outside the root element");
    }
}

// Needs an open element. The node lives on through its parent or the root.
void XmlBuilder::close() {
    open_.pop_back();
}

}  // namespace rt
