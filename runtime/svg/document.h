#pragma once

#include <map>
#include <set>

#include "runtime/data/xml.h"
#include "runtime/geometry/paint.h"
#include "runtime/geometry/path.h"

namespace rt::svg {

/// One SVG file, checked against the subset, with what its elements refer to.
class Document {
public:
    /// Throws `Error`, naming the file and the element.
    Document(std::string name, std::string_view text);

    const std::string& name() const { return name_; }
    /// The bare names of the other files that its elements refer to.
    const std::set<std::string>& references() const { return references_; }
    XmlElement byId(const std::string& id) const;
    /// From the root down to the element that bears the class name.
    const std::vector<XmlElement>& pathToSymbol(const std::string& className) const;

    /// For a shape with those bounds.
    Paint gradient(const std::string& id, const Rect& bounds, double opacity) const;
    /// The element's own `clip-path`, in its own coordinates; or null.
    std::shared_ptr<const Path> clipOf(const XmlElement& element) const;

    /// The start of a message about the element.
    std::string describe(const XmlElement& element) const;

private:
    void index(std::vector<XmlElement>& path);

    std::string name_;
    std::map<std::string, XmlElement> ids_;
    std::map<std::string, std::vector<XmlElement>> symbols_;
    std::set<std::string> references_;
};

/// Editors' notes and what only holds definitions.
bool drawsNothing(const XmlElement& element);
/// A presentation attribute, from `style` or from the attribute itself; empty when absent.
std::string property(const XmlElement& element, std::string_view name);
std::string hrefOf(const XmlElement& element);
/// The bare name of the file that a reference names before its `#`; empty for one within its own file.
std::string fileOfReference(std::string_view href);
double numberOf(const XmlElement& element, std::string_view attribute, double fallback = 0);
/// Nothing when the element is no shape.
std::optional<Path> outlineOf(const XmlElement& element);

}  // namespace rt::svg
