#pragma once

#include "runtime/display/display_object.h"

namespace support {

std::shared_ptr<rt::DisplayObject> findVisible(rt::DisplayObject& root, std::string_view path);
[[noreturn]] void throwNotFound(const rt::DisplayObject& root, std::string_view path);

/// The visible descendants of `root`, bottom first.
std::vector<std::shared_ptr<rt::DisplayObject>> visibleDescendants(const rt::DisplayObject& root);

/// Those of them that are a T.
template <class T>
std::vector<std::shared_ptr<T>> visibleOfType(const rt::DisplayObject& root) {
    std::vector<std::shared_ptr<T>> found;
    for (const auto& object : visibleDescendants(root)) {
        if (auto typed = std::dynamic_pointer_cast<T>(object)) found.push_back(std::move(typed));
    }
    return found;
}

/// The texts of the visible text fields, without the empty ones.
std::vector<std::string> visibleTexts(const rt::DisplayObject& root);

/// The visible named objects and texts as an indented outline, for failure messages.
std::string describeTree(const rt::DisplayObject& root);

/// Whether a click at that stage point would reach the object or one of its descendants.
bool takesPointerAt(const rt::DisplayObject& object, rt::Point point);

/// The stage point nearest its centre at which a player would hit the object.
rt::Point aimAt(const rt::DisplayObject& object);

}  // namespace support
