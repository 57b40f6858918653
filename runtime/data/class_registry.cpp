/*
 * Keeps the table behind the class templates, with factories stored as plain `Object` pointers
 * that `createClass` casts back to their exact kind.
 */
#include "runtime/data/class_registry.h"

#include <map>

#include "runtime/data/error.h"

namespace rt {

namespace {

auto& factories() {
    // Built on first use, so static initializers can already register classes.
    static std::map<std::string, std::shared_ptr<Object>, std::less<>> table;
    return table;
}

}  // namespace

void detail::addFactory(std::string_view name, std::shared_ptr<Object> factory) {
    factories()[std::string(name)] = std::move(factory);
}

// The table keeps ownership; registering the name again may free the result.
const Object* detail::findFactory(std::string_view name) {
    const auto found = factories().find(name);
    return found == factories().end() ? nullptr : found->second.get();
}

void detail::throwCannotCreate(std::string_view name) {
    throw Error("the class \"" + std::string(name) +
                (hasClass(name) ? "\" is of another kind" : "\" is unknown"));
}

bool hasClass(std::string_view name) {
    return detail::findFactory(name) != nullptr;
}

}  // namespace rt
