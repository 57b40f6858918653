/*
 * Animates the children an action lists, using a parameter object written as quoted JSON. The
 * numbers become a tween, while the flags for visibility, enabling and selection are switched at
 * its two ends. Each child therefore gets two tweens: one that waits out the delay and turns flags
 * on, and one that does the motion and turns flags off.
 */
#include <cmath>

#include "framework/core/model/commands/command.h"
#include "framework/core/model/screen_model.h"
#include "framework/core/structure/translator.h"
#include "framework/messages.h"
#include "runtime/data/error.h"

namespace framework::commands {
namespace {

using Component = VerimondFrameworkAbstractComponent;

// Maps each key to the tween field it fills. A new numeric property needs only a line here, as
// long as the tween has an optional field for it.
constexpr std::pair<std::string_view, std::optional<double> rt::Tween::*> PROPERTIES[] = {
    {"x", &rt::Tween::x},
    {"y", &rt::Tween::y},
    {"width", &rt::Tween::width},
    {"height", &rt::Tween::height},
    {"scaleX", &rt::Tween::scaleX},
    {"scaleY", &rt::Tween::scaleY},
    {"rotation", &rt::Tween::rotation},
    {"alpha", &rt::Tween::alpha},
    {"brightness", &rt::Tween::brightness},
};

// Anything but a finite number counts as not given, which leaves the property unset instead of
// moving it to a senseless value.
std::optional<double> numberIn(const rt::Value& value) {
    return std::isfinite(value.toNumber()) ? std::optional(value.toNumber()) : std::nullopt;
}

rt::Tween readTween(const rt::Value& parameters) {
    rt::Tween tween;
    for (const auto& [key, property] : PROPERTIES) tween.*property = numberIn(parameters[key]);
    tween.time = numberIn(parameters["time"]).value_or(0);
    tween.delay = numberIn(parameters["delay"]).value_or(0);
    // An unknown or missing easing name keeps the tween's default.
    tween.easing = rt::easingByName(parameters["easing"].textOr()).value_or(tween.easing);
    return tween;
}

/// Sets those flags of the parameters that ask for `on`.
void setFlags(const rt::Value& parameters, bool on, rt::DisplayObject& object, Component* component) {
    const auto asked = [&](std::string_view key) {
        const auto number = numberIn(parameters[key]);
        // A missing flag matches neither call. Any number but 0 means on, so 0.5 is set when `on`
        // is true and ignored when it is false.
        return number && (*number != 0) == on;
    };
    // A plain display object can only be shown or hidden; the other flags need a component.
    if (!component) {
        if (asked("visible")) object.setVisible(on);
        return;
    }
    if (asked("visible")) component->setVisible(on);
    if (asked("enabled")) component->setEnabled(on);
    if (auto* button = dynamic_cast<VerimondFrameworkButton*>(component); button && asked("selected"))
        button->setSelected(on);
}

void animate(const Call& call, const VerimondFrameworkScreenCommands::Child& child,
             const rt::Value& parameters) {
    // The model holds the running tweens when there is one. Otherwise nothing here could hold
    // them, and they are detached.
    const auto keep = [&](rt::Subscription running) {
        if (call.model) return call.model->keep(std::move(running));
        running.detach();
    };
    const auto component = call.model ? call.model->getComponentByName(child.path) : nullptr;
    // The callbacks run after this call has ended, so they take copies of the parameters and of
    // the pointers instead of referring to the call.
    const auto flagsTo = [parameters, object = child.object, component](bool on) -> rt::Callback {
        return [=] { setFlags(parameters, on, *object, component.get()); };
    };
    // A flag is on all the way between 0 and 1: it comes on at the start, and goes off at the end.
    rt::Tween tween = readTween(parameters);
    // With a delay of 1 and a time of 2, a `visible` of 1 takes effect after 1, and a `visible` of
    // 0 only after 3, when the motion is over.
    keep(rt::tween(*child.object, {.delay = tween.delay, .onComplete = flagsTo(true)}));
    tween.onComplete = flagsTo(false);
    keep(rt::tween(*child.object, std::move(tween)));
}

}  // namespace

void tweener(const Call& call) {
    rt::Value parameters;
    try {
        parameters = parseQuotedJson(call.text(1));
    } catch (const rt::Error& failure) {
        // Both warnings are given, the first with the list of children and the second with the
        // parser's reason, and nothing is animated.
        reportWarning(Message::BadFormat, {call.text(0)});
        return call.warnOfParams(failure.what());
    }
    for (const auto& child : call.children()) animate(call, child, parameters);
}

}  // namespace framework::commands
