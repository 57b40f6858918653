/*
 * Expands a configuration element into one or more objects by walking the series it names.
 */
#include "framework/core/structure/structure_manager.h"

#include "framework/core/structure/translator.h"

namespace framework {

std::string VerimondFrameworkAbstractStructureManager::getStringWithValue(std::string_view text) const {
    return Translator::getStringWithValue(text, scope_);
}

void VerimondFrameworkAbstractStructureManager::addStructure(
    const rt::XmlElement& element, const std::function<void(const SeriesScope&)>& add) const {
    const auto own = Translator::getSerries(getStringWithValue(element.attribute(SERIES)));
    // Without a series the element stands for one object, in the list's own scope.
    if (own.empty()) return add(scope_);

    // The series of one attribute advance together, and the first says how far.
    for (std::size_t index = 0; index < own.front()->values().size(); ++index) {
        // Each position starts from a fresh copy of the outer scope. Two series of 3 values give 3
        // objects, not 6.
        SeriesScope scope = scope_;
        for (const auto& series : own) scope.push_back({series, index});
        add(scope);
    }
}

}  // namespace framework
