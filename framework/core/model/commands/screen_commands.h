#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/structure/screens.h"
#include "runtime/display/sprite.h"

namespace framework {

class VerimondFrameworkAbstractScreenModel;

/// Runs action lists. A command that fails is reported as a warning, and the list goes on.
class VerimondFrameworkScreenCommands {
public:
    struct Child {
        std::string path;
        std::shared_ptr<rt::DisplayObject> object;
    };

    static const VerimondFrameworkScreenCommands& instance();

    static void executeActions(const ActionList& actions,
                               VerimondFrameworkAbstractScreenModel* model = nullptr,
                               rt::Sprite* view = nullptr,
                               const VerimondFrameworkScreenStructure* screen = nullptr);
    /// The children that a text such as "['a', 'b.c']" names; a path that names none is reported. Throws
    /// `rt::Error` when the text is malformed.
    static std::vector<Child> getChildsByString(const rt::Sprite& container, std::string_view list);

private:
    VerimondFrameworkScreenCommands() = default;
};

}  // namespace framework
