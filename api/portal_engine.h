#pragma once

#include <string_view>

#include "runtime/data/value.h"
#include "runtime/display/sprite.h"

namespace api {

/// All that the facade knows of the engine. An installed program registers it with
/// `rt::registerClass<PortalEngine>(PortalEngine::CLASS_NAME, ...)`; in a browser it is the root object of
/// the engine's module. It answers by raising the events of `VerimondApiInternalEvent` on itself.
class PortalEngine : public rt::Sprite {
public:
    static constexpr std::string_view CLASS_NAME = "Engine";

    /// The command comes first. Null or undefined is no answer. The display root, pictures, skins, scores,
    /// the context menu and the game info travel as native objects.
    virtual rt::Value action(rt::List arguments) = 0;
};

}  // namespace api
