#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "runtime/data/bytes.h"
#include "runtime/data/object.h"

namespace rt {

/// Brings code into the program's own code space. Callers check where it came from first.
class ModuleLoader {
public:
    virtual ~ModuleLoader() = default;

    /// `done` runs on a later turn with the module's root object, or with null when it does not load.
    virtual void load(Bytes code, std::function<void(std::shared_ptr<Object>)> done) = 0;
    /// An outside package that was deployed with the program; null when there is none of that name.
    virtual std::shared_ptr<Object> package(std::string_view /*name*/) { return nullptr; }
};

}  // namespace rt
