/*
 * Ties one configured element to its display object: position, alpha and visibility go to the
 * target, while enabling and clearing work through the listeners in events_. A subclass adds its
 * listeners in iniEvents, which the base setEnabled calls when it turns the component back on.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/core/structure/view.h"
#include "runtime/display/display_object.h"

namespace framework {

/// The behaviour that the configuration gives to one child of a screen's view.
class VerimondFrameworkAbstractComponent : public rt::Object, public rt::EventDispatcher {
public:
    VerimondFrameworkAbstractComponent(const ComponentStructure& element,
                                       std::shared_ptr<rt::DisplayObject> target)
        : element_(element), target_(std::move(target)) {}

    virtual std::string instance_name() const { return element_.instance_name(); }
    virtual bool enabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);
    virtual bool visible() const { return visible_; }
    virtual void setVisible(bool visible);
    virtual double alpha() const { return target_->alpha(); }
    virtual void setAlpha(double alpha) { target_->setAlpha(alpha); }
    virtual const std::shared_ptr<rt::DisplayObject>& target() const { return target_; }
    virtual double x() const { return target_->x(); }
    virtual void setX(double x) { target_->setX(x); }
    virtual double y() const { return target_->y(); }
    virtual void setY(double y) { target_->setY(y); }

    virtual void iniEvents() {}
    virtual void clearEvents() { events_.clear(); }
    // Ends the listening; the display object stays where it is.
    virtual void destroy() { clearEvents(); }

protected:
    bool enabled_ = true;
    // Handles of the listeners, which clearEvents drops together.
    rt::Subscriptions events_;

private:
    // Held by reference, so the configuration must outlive the component.
    const ComponentStructure& element_;
    std::shared_ptr<rt::DisplayObject> target_;
    bool visible_ = true;
};

}  // namespace framework
