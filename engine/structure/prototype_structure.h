#pragma once

#include "runtime/data/value.h"

namespace engine {

/// A record over one map from the portal's server. Through a shared pointer it can travel in a `rt::Value`.
class PrototypeStructure : public rt::Object {
public:
    /// The map itself; null when the record has none.
    const rt::Value& getObject() const { return structure_; }
    /// Null and undefined leave the record without a map.
    void fromObject(const rt::Value& object = nullptr);

protected:
    virtual void ini(const rt::Value& object) = 0;

    /// Starts a new map with those entries of `object`.
    void copyKeys(const rt::Value& object, std::initializer_list<std::string_view> keys);
    std::string text(std::string_view key) const { return structure_[key].textOr(); }

    rt::Value structure_ = rt::Map();
};

}  // namespace engine
