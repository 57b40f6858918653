/*
 * Builds a screen's components from their declarations and passes on the actions their events
 * carry. Building does not listen yet: iniEvents attaches one listener for each component and
 * event type, and add does so at once for a late component. destroy undoes both, so the container
 * is empty afterwards.
 */
#include "framework/core/model/components/containers.h"

#include "framework/core/structure/translator.h"
#include "framework/events.h"
#include "framework/messages.h"
#include "runtime/motion/schedule.h"

namespace framework {
namespace {

// An event type has to be listed here for its actions to run through the container.
constexpr std::string_view COMPONENT_EVENTS[] = {
    VerimondFrameworkButtonEvent::CLICK,    VerimondFrameworkButtonEvent::ROLL_OVER,
    VerimondFrameworkButtonEvent::ROLL_OUT, VerimondFrameworkButtonEvent::ON_CHANGE,
    VerimondFrameworkButtonEvent::ERROR,    VerimondFrameworkMovieEvent::FRAME,
};

}  // namespace

ComponentTable& ComponentContainer::getList(ComponentTable& table) const {
    // Of two components with the same name, the later one stays in the table.
    for (const Pointer& component : components_) table[component->instance_name()] = component;
    return table;
}

void ComponentContainer::iniEvents() {
    // Without this a second call would run each action twice.
    events_.clear();
    for (const Pointer& component : components_) listenTo(*component);
}

void ComponentContainer::destroy() {
    clearEvents();
    for (const Pointer& component : components_) {
        component->destroy();
        // The component may be raising the event that led here, so it is handed over rather than
        // just released.
        rt::retire(component);
    }
    components_.clear();
}

template <class Component, class Declarations>
void ComponentContainer::build(const rt::Sprite& view, const VerimondFrameworkScreenStructure& screen,
                               const Declarations& declarations) {
    for (const auto& element : declarations.items()) {
        const auto found = Translator::getDisplayObjectByInstanceName(view, element->instance_name());
        // Null both when the name is not found and when the object is of another kind than
        // Component::Target.
        if (const auto target = std::dynamic_pointer_cast<typename Component::Target>(found)) {
            components_.push_back(std::make_shared<Component>(*element, target));
        } else {
            reportWarning(Message::InstanceMissing, {element->instance_name(), screen.name()});
        }
    }
}

void ComponentContainer::add(Pointer component) {
    listenTo(*component);
    components_.push_back(std::move(component));
}

std::size_t ComponentContainer::indexOf(std::string_view name) const {
    std::size_t index = 0;
    while (index < length() && components_[index]->instance_name() != name) ++index;
    // Equals length() when no name matches, which at turns into null.
    return index;
}

void ComponentContainer::listenTo(VerimondFrameworkAbstractComponent& component) {
    for (std::string_view type : COMPONENT_EVENTS) {
        events_ += component.addEventListener<ComponentEvent>(
            type, [](const ComponentEvent& event) { event.actions.raise(); });
    }
}

VerimondFrameworkButtons::VerimondFrameworkButtons(const rt::Sprite& view,
                                                   const VerimondFrameworkScreenStructure& screen) {
    build<VerimondFrameworkButton>(view, screen, screen.view().buttons());
}

void VerimondFrameworkButtons::enabled(bool on) {
    // Uses setClickable, so the buttons keep their look; one that is disabled goes on refusing
    // clicks even when on is true.
    for (const auto& button : buttons()) button->setClickable(on);
}

VerimondFrameworkTextFields::VerimondFrameworkTextFields(const rt::Sprite& view,
                                                         const VerimondFrameworkScreenStructure& screen) {
    build<VerimondFrameworkTextField>(view, screen, screen.view().text_fields());
}

VerimondFrameworkMovies::VerimondFrameworkMovies(const rt::Sprite& view,
                                                 const VerimondFrameworkScreenStructure& screen) {
    build<VerimondFrameworkMovie>(view, screen, screen.view().movies());
}

}  // namespace framework
