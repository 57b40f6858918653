#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/data/object.h"

namespace rt {

struct ContextMenuItem {
    std::string caption;
    bool separatorBefore = false;
    bool enabled = true;
    std::function<void()> onSelect{};
};

/// What a right click offers. The runtime draws it and adds no entries of its own.
class ContextMenu : public Object {
public:
    std::vector<ContextMenuItem> customItems;
};

}  // namespace rt
