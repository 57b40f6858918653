/*
 * Reads an SVG text into an index and answers questions about its elements. The constructor parses
 * the text and walks the tree once, refusing what lies outside the subset and noting ids, symbols
 * and the files referred to. Gradients and clips are worked out only when asked for, from elements
 * looked up by id, and throw if a reference leads nowhere.
 */
#include "runtime/svg/document.h"

#include <algorithm>
#include <set>

#include "runtime/data/error.h"
#include "runtime/data/text.h"
#include "runtime/svg/syntax.h"

namespace rt::svg {
namespace {

using Names = std::set<std::string, std::less<>>;

Names namesIn(std::string_view list) {
    const auto names = split(list, " ");
    return {names.begin(), names.end()};
}

// `index` passes over such an element with all that it holds, so nothing inside is checked against
// the subset or can be referred to.
bool isEditorNote(const XmlElement& element) {
    static const Names NOTES = namesIn("title desc metadata");
    return NOTES.contains(element.name()) || contains(element.name(), ":");
}

void checkSubset(const XmlElement& element) {
    static const Names ELEMENTS = namesIn(
        "svg defs symbol g use clipPath path rect circle ellipse line polyline polygon text linearGradient "
        "radialGradient stop");
    static const Names PROPERTIES = namesIn(
        "fill fill-opacity fill-rule stroke stroke-opacity stroke-width stroke-linecap stroke-linejoin "
        "stroke-dasharray color opacity clip-path display overflow stop-color stop-opacity font-size "
        "font-weight "
        "font-family text-anchor paint-order");
    static const Names ATTRIBUTES = namesIn(
        "id xmlns version viewBox style transform href x y width height rx ry cx cy r fx fy x1 y1 x2 y2 d "
        "points "
        "offset gradientUnits gradientTransform data-class data-name data-frame data-length data-labels "
        "data-keys "
        "data-box data-field data-state");
    const auto refuse = [](const std::string& what) { throw Error(what + " is outside the SVG subset"); };

    if (!ELEMENTS.contains(element.name())) refuse("this element");
    // A name with a prefix passes unchecked, which lets `xlink:href` through.
    for (const auto& [name, value] : element.attributes()) {
        if (!ATTRIBUTES.contains(name) && !PROPERTIES.contains(name) && !contains(name, ":")) refuse(name);
    }
    for (const auto& declaration : split(element.attribute("style"), ";")) {
        // A declaration without a colon counts as a name in full. The empty piece after a closing
        // semicolon, as in "fill:red;", is passed over.
        const auto name = trim(declaration.substr(0, declaration.find(':')));
        if (!name.empty() && !PROPERTIES.contains(name)) refuse(name);
    }
}

std::vector<Gradient::Stop> readStops(const XmlElement& gradient, double opacity) {
    std::vector<Gradient::Stop> stops;
    for (const auto& stop : gradient.children("stop")) {
        const auto color = property(stop, "stop-color");
        const auto alpha = property(stop, "stop-opacity");
        const double offset = stop.hasAttribute("offset") ? readFraction(stop.attribute("offset")) : 0;
        // Offsets never fall: 0.6 followed by 0.3 gives 0.6 twice. The lower bound cannot exceed
        // 1, as `std::clamp` requires, since the stop before was clamped too.
        stops.push_back({std::clamp(offset, stops.empty() ? 0 : stops.back().offset, 1.0),
                         {color.empty() ? 0 : readColor(color).rgb,
                          opacity * (alpha.empty() ? 1 : std::clamp(readFraction(alpha), 0.0, 1.0))}});
    }
    return stops;
}

Path polyline(const XmlElement& element) {
    Path path;
    Scanner scanner(element.attribute("points"));
    if (!scanner.atEnd()) path.moveTo(scanner.point());
    while (!scanner.atEnd()) path.lineTo(scanner.point());
    // An empty list of points gives an empty path, with nothing to close.
    if (element.name() == "polygon" && !path.points().empty()) path.close();
    return path;
}

}  // namespace

Document::Document(std::string name, std::string_view text) : name_(std::move(name)) {
    // Declared outside the `try` so that the handler can see how far the walk came: its last
    // element is the one that failed. It is empty when the text did not even parse.
    std::vector<XmlElement> path;
    try {
        path.push_back(parseXml(text));
        if (path.front().name() != "svg") throw Error("the root must be svg");
        index(path);
    } catch (const Error& error) {
        throw Error((path.empty() ? name_ + ": " : describe(path.back())) + error.what());
    }
}

void Document::index(std::vector<XmlElement>& path) {
    // A copy, because the `push_back` below may move the vector's elements and leave a reference
    // dangling.
    const XmlElement element = path.back();
    checkSubset(element);
    if (element.hasAttribute("id") && !ids_.emplace(element.attribute("id"), element).second) {
        throw Error("its id is used twice");
    }
    // The whole path from the root is kept, as it stands now, so that the symbol's ancestors can
    // be found from it.
    if (element.hasAttribute("data-class")) symbols_.emplace(element.attribute("data-class"), path);
    // A reference within the document, such as "#arm", names no file and is not noted.
    if (const auto file = fileOfReference(hrefOf(element)); !file.empty()) references_.insert(file);
    for (const auto& child : element.children()) {
        if (isEditorNote(child)) continue;
        path.push_back(child);
        index(path);
        // Not reached when the child throws, which leaves the failing element last for the
        // constructor's message.
        path.pop_back();
    }
}

XmlElement Document::byId(const std::string& id) const {
    const auto found = ids_.find(id);
    if (found == ids_.end()) throw Error(name_ + " has no #" + id);
    return found->second;
}

const std::vector<XmlElement>& Document::pathToSymbol(const std::string& className) const {
    const auto found = symbols_.find(className);
    if (found == symbols_.end()) throw Error(name_ + " has no symbol " + className);
    return found->second;
}

Paint Document::gradient(const std::string& id, const Rect& bounds, double opacity) const {
    // A gradient takes what it lacks from the one that it refers to.
    constexpr std::size_t LONGEST_CHAIN = 8;
    std::vector<XmlElement> chain{byId(id)};
    // The limit also ends a circle: two gradients that refer to each other fill the chain with
    // eight entries, and the search stops.
    while (hrefOf(chain.back()).starts_with('#') && chain.size() < LONGEST_CHAIN) {
        chain.push_back(byId(hrefOf(chain.back()).substr(1)));
    }
    // The nearest element that has the attribute decides, even if its value is empty; `number`
    // then takes the fallback.
    const auto attribute = [&](std::string_view name) -> std::string_view {
        for (const auto& element : chain) {
            if (element.hasAttribute(name)) return element.attribute(name);
        }
        return {};
    };
    const auto number = [&](std::string_view name, double fallback) {
        return attribute(name).empty() ? fallback : readFraction(attribute(name));
    };

    // The kind comes from the gradient asked for, not from those that it refers to.
    Gradient result{.radial = chain.front().name() == "radialGradient"};
    for (const auto& element : chain) {
        if (result.stops.empty()) result.stops = readStops(element, opacity);
    }
    if (result.stops.empty()) throw Error("#" + id + " is not a gradient with stops");
    if (result.radial) {
        // In a radial gradient `end` is the centre and `start` the focus, which lies at the centre
        // unless given.
        result.end = {number("cx", 0.5), number("cy", 0.5)};
        result.start = {number("fx", result.end.x), number("fy", result.end.y)};
        result.radius = number("r", 0.5);
    } else {
        result.start = {number("x1", 0), number("y1", 0)};
        result.end = {number("x2", 1), number("y2", 0)};
    }
    result.matrix = readTransform(attribute("gradientTransform"));
    if (attribute("gradientUnits") != "userSpaceOnUse") {
        // Here coordinates are fractions of the bounds: in a box at 10, 20 of 100 by 50, the point
        // 0.5, 0.5 falls at 60, 45. The gradient's own transform comes first, while they are still
        // fractions.
        result.matrix = Matrix{bounds.width, 0, 0, bounds.height, bounds.x, bounds.y} * result.matrix;
    }
    const bool hasExtent = result.radial ? result.radius > 0 : result.start != result.end;
    // A gradient without length or radius, or on bounds without width or height, as those of a
    // level line, cannot be spread out, so the last stop's colour fills the shape.
    if (!hasExtent || !result.matrix.invertible()) return result.stops.back().color;
    return result;
}

// Null means no clip. Otherwise the outlines of all children are joined in one path, each moved by
// its own transform first and then by that of the clipPath.
std::shared_ptr<const Path> Document::clipOf(const XmlElement& element) const {
    const auto reference = property(element, "clip-path");
    if (reference.empty() || reference == "none") return nullptr;
    const XmlElement clipPath = byId(readReference(reference));
    if (clipPath.name() != "clipPath") throw Error(reference + " is not a clipPath");

    auto clip = std::make_shared<Path>();
    for (const auto& child : clipPath.children()) {
        const auto outline = outlineOf(child);
        if (!outline) throw Error(reference + " may hold only plain shapes");
        clip->append(*outline, readTransform(clipPath.attribute("transform")) *
                                   readTransform(child.attribute("transform")));
    }
    return clip;
}

// Names the element by the first of these attributes that it has. The value is cut at 40
// characters, since path data can be very long.
std::string Document::describe(const XmlElement& element) const {
    std::string tag = name_ + ": <" + element.name();
    for (const auto* attribute : {"id", "data-class", "data-name", "href", "d"}) {
        if (!element.hasAttribute(attribute)) continue;
        return tag + " " + attribute + "=\"" + element.attribute(attribute).substr(0, 40) + "\">: ";
    }
    return tag + ">: ";
}

bool drawsNothing(const XmlElement& element) {
    static const Names DEFINITIONS = namesIn("defs symbol clipPath linearGradient radialGradient");
    return DEFINITIONS.contains(element.name()) || isEditorNote(element);
}

// A declaration in `style` goes before the attribute of the same name: with style "fill:red" and
// fill "blue", the answer is "red".
std::string property(const XmlElement& element, std::string_view name) {
    if (const auto& style = element.attribute("style"); !style.empty()) {
        for (const auto& declaration : split(style, ";")) {
            const std::size_t colon = declaration.find(':');
            if (colon != std::string::npos && trim(declaration.substr(0, colon)) == name) {
                return trim(declaration.substr(colon + 1));
            }
        }
    }
    return element.attribute(name);
}

std::string hrefOf(const XmlElement& element) {
    return element.attribute(element.hasAttribute("href") ? "href" : "xlink:href");
}

// "art/hero.svg#arm" gives "hero.svg", and "#arm" gives an empty name. Without a slash `rfind`
// gives `npos`, and adding 1 wraps it to 0, so the whole is kept.
std::string fileOfReference(std::string_view href) {
    // A folder before the file's name only serves editors: a library's files are known by their bare names.
    const auto path = href.substr(0, href.find('#'));
    return std::string(path.substr(path.rfind('/') + 1));
}

// The fallback stands in only for an absent attribute; one that is present is read, even when
// empty.
double numberOf(const XmlElement& element, std::string_view attribute, double fallback) {
    return element.hasAttribute(attribute) ? readNumber(element.attribute(attribute)) : fallback;
}

// Nothing for an element that has no outline of its own, such as a group or a text. The element's
// transform is left to the caller.
std::optional<Path> outlineOf(const XmlElement& element) {
    const auto number = [&](std::string_view name, double fallback = 0) {
        return numberOf(element, name, fallback);
    };
    const std::string& kind = element.name();
    if (kind == "path") return readPathData(element.attribute("d"));
    if (kind == "polyline" || kind == "polygon") return polyline(element);
    if (kind == "circle") return Path::ellipse({number("cx"), number("cy")}, number("r"), number("r"));
    if (kind == "ellipse") return Path::ellipse({number("cx"), number("cy")}, number("rx"), number("ry"));
    if (kind == "rect") {
        // Each corner radius stands in for the other: rx 4 alone gives 4 and 4, and neither gives
        // square corners.
        return Path::roundedRectangle({number("x"), number("y"), number("width"), number("height")},
                                      number("rx", number("ry")), number("ry", number("rx")));
    }
    if (kind != "line") return std::nullopt;
    Path line;
    line.moveTo({number("x1"), number("y1")});
    line.lineTo({number("x2"), number("y2")});
    return line;
}

}  // namespace rt::svg
