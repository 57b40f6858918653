/*
 * Walks the display tree to find visible objects, outline them and choose points at which to hit
 * them. The walks all go through `visibleChildren`, so a hidden object hides its whole subtree,
 * while the root itself is not checked. Lists run bottom first, but `findVisible` searches topmost
 * first. `aimAt` tries sample points against the stage's own pointer target.
 */
#include "tests/support/display_search.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <stdexcept>

#include "runtime/display/stage.h"
#include "runtime/text/text_field.h"

namespace support {

namespace {

using Objects = std::vector<std::shared_ptr<rt::DisplayObject>>;

// Works on a copy of the child list, so the erasing leaves the sprite as it is. An object that is
// no sprite gives an empty list, which ends the recursions.
Objects visibleChildren(const rt::DisplayObject& object) {
    const auto* sprite = dynamic_cast<const rt::Sprite*>(&object);
    Objects children = sprite ? sprite->children() : Objects{};
    std::erase_if(children, [](const auto& child) { return !child->visible(); });
    return children;
}

void collect(const rt::DisplayObject& object, Objects& found) {
    for (const auto& child : visibleChildren(object)) {
        found.push_back(child);
        collect(*child, found);
    }
}

void describe(const rt::DisplayObject& object, const std::string& indent, std::string& outline) {
    for (const auto& child : visibleChildren(object)) {
        std::string line = child->name();
        if (const auto* field = dynamic_cast<const rt::TextField*>(child.get())) {
            line += " \"" + field->text() + '"';
        }
        // An object with neither name nor text field gets no line, and its children take its place
        // at the same indent.
        if (!line.empty()) outline += indent + line + '\n';
        describe(*child, line.empty() ? indent : indent + "  ", outline);
    }
}

/// A grid over the rectangle, from the centre outwards.
std::vector<rt::Point> samplePoints(const rt::Rect& area) {
    // Gives 15 × 15 points, a fifteenth of the size apart. For a width of 150 they are 10 apart
    // and reach 70 from the centre, so they stay inside the edge at 75.
    constexpr int REACH = 7;
    std::vector<rt::Point> points;
    for (int ring = 0; ring <= REACH; ++ring) {
        for (int row = -ring; row <= ring; ++row) {
            for (int column = -ring; column <= ring; ++column) {
                // Keeps just the border of each square: 1 point for ring 0, 8 for ring 1.
                // Otherwise the inner points would come again with each ring.
                if (std::max(std::abs(row), std::abs(column)) != ring) continue;
                points.push_back(area.center() +
                                 rt::Point{column * area.width, row * area.height} * (1.0 / (2 * REACH + 1)));
            }
        }
    }
    return points;
}

}  // namespace

// For "form.btn_ok", a child named "form" has "btn_ok" sought beneath it; if that fails, the whole
// path is still sought inside the same child, so a "form" nested in another is found. Names
// between the steps may be skipped.
std::shared_ptr<rt::DisplayObject> findVisible(rt::DisplayObject& root, std::string_view path) {
    const std::size_t dot = path.find('.');
    const Objects children = visibleChildren(root);
    for (const auto& child : children | std::views::reverse) {
        if (child->name() == path) return child;
        // Without a dot, `substr(0, npos)` is the whole path, which the line above has already
        // caught, so `dot + 1` is used just for a real dot.
        if (child->name() == path.substr(0, dot)) {
            if (auto found = findVisible(*child, path.substr(dot + 1))) return found;
        }
        if (auto found = findVisible(*child, path)) return found;
    }
    return nullptr;
}

void throwNotFound(const rt::DisplayObject& root, std::string_view path) {
    throw std::runtime_error("no visible \"" + std::string(path) + "\" of the wanted type among:\n" +
                             describeTree(root));
}

Objects visibleDescendants(const rt::DisplayObject& root) {
    Objects found;
    collect(root, found);
    return found;
}

std::vector<std::string> visibleTexts(const rt::DisplayObject& root) {
    std::vector<std::string> texts;
    for (const auto& field : visibleOfType<rt::TextField>(root)) {
        if (!field->text().empty()) texts.push_back(field->text());
    }
    return texts;
}

std::string describeTree(const rt::DisplayObject& root) {
    std::string outline;
    describe(root, "", outline);
    return outline;
}

bool takesPointerAt(const rt::DisplayObject& object, rt::Point point) {
    // The target may be a descendant of the object, hence the climb through the parents. No target
    // at all gives false.
    for (const rt::DisplayObject* at = rt::stage().pointerTarget(point); at; at = at->parent()) {
        if (at == &object) return true;
    }
    return false;
}

rt::Point aimAt(const rt::DisplayObject& object) {
    const auto points = samplePoints(object.stageMatrix().map(object.localBounds()));
    auto best = std::ranges::find_if(points, [&](rt::Point point) { return takesPointerAt(object, point); });
    // Nothing takes the pointer when the object is covered or disabled, so the next choice is a
    // point on its shape, and the last its centre, which is the first sample and always exists.
    if (best == points.end()) {
        best = std::ranges::find_if(points, [&](rt::Point point) { return object.hitTestPoint(point); });
    }
    return best == points.end() ? points.front() : *best;
}

}  // namespace support
