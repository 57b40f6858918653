#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

struct XmlAttribute {
    std::string name;
    std::string value;
};

/// A read-only element that is cheap to copy. A missing element is an empty one, so paths need no checks.
class XmlElement {
public:
    XmlElement() = default;

    bool exists() const { return node_ != nullptr; }
    explicit operator bool() const { return exists(); }
    /// As written, with its prefix.
    const std::string& name() const;

    /// Empty when absent.
    const std::string& attribute(std::string_view name) const;
    bool hasAttribute(std::string_view name) const;
    const std::vector<XmlAttribute>& attributes() const;

    /// The first child element of that name.
    XmlElement child(std::string_view name) const;
    std::vector<XmlElement> children(std::string_view name) const;
    std::vector<XmlElement> children() const;
    bool hasChildren() const;

    /// The element's own character data, without the white space at either end.
    std::string text() const;
    /// The element written as XML, its own tags included.
    std::string markup() const;
    /// The same without its own tags.
    std::string innerMarkup() const;

private:
    friend class XmlBuilder;
    struct Node;

    std::shared_ptr<const Node> node_;
};

/// The root element. Throws `Error`.
XmlElement parseXml(std::string_view text);

/// Makes a text safe as character data or as an attribute value in double quotes.
std::string escapeXml(std::string_view text);

/// Takes a document from the host's parser, in document order. Throws `Error` on too deep a nesting.
class XmlBuilder {
public:
    void open(std::string name);
    void addAttribute(std::string name, std::string value);
    void addText(std::string_view text);
    void close();

    const XmlElement& root() const { return root_; }

private:
    std::vector<std::shared_ptr<XmlElement::Node>> open_;
    XmlElement root_;
};

}  // namespace rt
