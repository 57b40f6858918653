#pragma once

#include <memory>

#include "runtime/display/sprite.h"
#include "runtime/text/text_field.h"

namespace framework {

/// Debug mode's console. A warning or an error brings it up; Escape shows and hides it.
class VerimondFrameworkDebugPanel : public rt::Sprite {
public:
    VerimondFrameworkDebugPanel();

private:
    std::shared_ptr<rt::Sprite> console_;
    std::shared_ptr<rt::TextField> field_;
    rt::Subscriptions subscriptions_;
};

}  // namespace framework
