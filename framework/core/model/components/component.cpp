/*
 * Switches a component's listeners along with its enabled state and passes its visibility to the
 * display object; a repeated value changes nothing.
 */
#include "framework/core/model/components/component.h"

namespace framework {

void VerimondFrameworkAbstractComponent::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (enabled) {
        iniEvents();
    } else {
        clearEvents();
    }
}

void VerimondFrameworkAbstractComponent::setVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    target_->setVisible(visible);
}

}  // namespace framework
