#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/data/bytes.h"
#include "runtime/data/object.h"

namespace rt {

/// A module's file, inflated, with what its caller needs to check it.
struct UnpackedModule {
    Bytes code;
    /// The SHA-256 of `code`, in lower-case hexadecimal.
    std::string digest;
};

/// Brings code into the program's own code space. Callers check where it came from first.
class ModuleLoader {
public:
    virtual ~ModuleLoader() = default;

    /// Inflates a file of the zlib format, to `maxSize` bytes at most, and takes its digest: away from the
    /// program's thread where the platform can, since a module is large and a slow phone would freeze.
    /// `done` runs on a later turn, with nothing when the file is damaged or too large.
    virtual void unpack(Bytes file, std::size_t maxSize,
                        std::function<void(std::optional<UnpackedModule>)> done) = 0;
    /// `done` runs on a later turn with the module's root object, or with null when it does not load.
    virtual void load(Bytes code, std::function<void(std::shared_ptr<Object>)> done) = 0;
    /// An outside package that was deployed with the program; null when there is none of that name.
    virtual std::shared_ptr<Object> package(std::string_view /*name*/) { return nullptr; }
};

/// `unpack` for a platform whose own libraries are quick enough to do it at once.
std::optional<UnpackedModule> unpackNow(ByteView file, std::size_t maxSize);

}  // namespace rt
