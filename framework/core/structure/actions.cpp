#include "framework/core/structure/actions.h"

#include "framework/framework.h"

namespace framework {

void VerimondFrameworkActionsStructureManager::raise() const {
    // A value holds only changeable objects; a list has nothing that could be changed.
    VerimondFramework::dispatchEvent(VerimondFrameworkEvent::FRAMEWORK_SCREEN_ACTION,
                                     {std::const_pointer_cast<rt::Object>(shared_from_this())});
}

}  // namespace framework
