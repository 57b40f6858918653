#pragma once

#include <memory>

namespace rt {

/// The base of every native object that can travel in a `Value` or be created by name.
class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;
};

}  // namespace rt
