/*
 * Fills a record from a server value by way of the subclass's `ini`, or leaves it without a map.
 */
#include "engine/structure/prototype_structure.h"

namespace engine {

void PrototypeStructure::fromObject(const rt::Value& object) {
    if (object.isNullish()) {
        structure_ = nullptr;
    } else {
        ini(object);
    }
}

void PrototypeStructure::copyKeys(const rt::Value& object, std::initializer_list<std::string_view> keys) {
    rt::Map copy;
    for (const std::string_view key : keys) {
        // An absent key stays absent instead of becoming a null entry.
        if (object.has(key)) copy.set(key, object[key]);
    }
    structure_ = std::move(copy);
}

}  // namespace engine
