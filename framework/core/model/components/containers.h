/*
 * Gives a screen typed lists of its buttons, text fields and movies over one shared container. The
 * base class stores the components as base pointers, in the order of their declarations, and does
 * the listening; each subclass chooses the type that build makes and casts back to it on access.
 * After construction, iniEvents must run before the actions of the built components are passed on.
 */
#pragma once

#include <map>
#include <vector>

#include "framework/core/model/components/button.h"
#include "framework/core/model/components/movie.h"
#include "framework/core/model/components/text_field.h"
#include "framework/core/structure/screens.h"

namespace framework {

/// Components by instance name.
using ComponentTable =
    std::map<std::string, std::shared_ptr<VerimondFrameworkAbstractComponent>, std::less<>>;

/// A screen's components of one kind. It passes the actions of their events on to the bus.
class ComponentContainer : public rt::EventDispatcher {
public:
    std::size_t length() const { return components_.size(); }
    /// Adds every component to the table.
    ComponentTable& getList(ComponentTable& table) const;

    // May be called again; the former listeners are dropped first.
    void iniEvents();
    // Stops the passing on of actions; the components keep their own listeners.
    void clearEvents() { events_.clear(); }
    // Does nothing unless a subclass overrides it, as the buttons do.
    virtual void enabled(bool /*on*/ = false) {}
    // Destroys the components too and leaves the container empty, so lookups then give null.
    void destroy();

protected:
    using Pointer = std::shared_ptr<VerimondFrameworkAbstractComponent>;

    /// One component for each declaration whose display object the view has; the others are reported.
    template <class Component, class Declarations>
    void build(const rt::Sprite& view, const VerimondFrameworkScreenStructure& screen,
               const Declarations& declarations);
    // The component's type must be the one the subclass casts to, since the casts below are
    // unchecked.
    void add(Pointer component);

    template <class Component>
    std::vector<std::shared_ptr<Component>> all() const {
        // A new vector, so the caller may go through it while the container changes.
        std::vector<std::shared_ptr<Component>> typed;
        for (const Pointer& component : components_)
            typed.push_back(std::static_pointer_cast<Component>(component));
        return typed;
    }
    /// Both give null when there is none.
    template <class Component>
    std::shared_ptr<Component> at(std::size_t index) const {
        // With two components, index 2 gives null.
        return index < length() ? std::static_pointer_cast<Component>(components_[index]) : nullptr;
    }
    template <class Component>
    std::shared_ptr<Component> named(std::string_view name) const {
        return at<Component>(indexOf(name));
    }

private:
    std::size_t indexOf(std::string_view name) const;
    void listenTo(VerimondFrameworkAbstractComponent& component);

    // Shared with the tables that getList fills, so a component can outlast its container.
    std::vector<Pointer> components_;
    rt::Subscriptions events_;
};

// The only kind here that can be added to after construction and that answers enabled.
class VerimondFrameworkButtons final : public ComponentContainer {
public:
    VerimondFrameworkButtons(const rt::Sprite& view, const VerimondFrameworkScreenStructure& screen);

    auto buttons() const { return all<VerimondFrameworkButton>(); }
    auto getButtonByInstanceName(std::string_view name) const { return named<VerimondFrameworkButton>(name); }
    auto getButtonByIndex(std::size_t index) const { return at<VerimondFrameworkButton>(index); }
    void addButton(std::shared_ptr<VerimondFrameworkButton> button) { add(std::move(button)); }
    void enabled(bool on = false) override;
};

class VerimondFrameworkTextFields final : public ComponentContainer {
public:
    VerimondFrameworkTextFields(const rt::Sprite& view, const VerimondFrameworkScreenStructure& screen);

    auto text_fields() const { return all<VerimondFrameworkTextField>(); }
    auto getTextFieldByInstanceName(std::string_view name) const {
        return named<VerimondFrameworkTextField>(name);
    }
    auto getTextFieldByIndex(std::size_t index) const { return at<VerimondFrameworkTextField>(index); }
};

class VerimondFrameworkMovies final : public ComponentContainer {
public:
    VerimondFrameworkMovies(const rt::Sprite& view, const VerimondFrameworkScreenStructure& screen);

    auto movie() const { return all<VerimondFrameworkMovie>(); }
    // Searches the movies by instance name, not the text fields.
    auto getTextMovieByInstanceName(std::string_view name) const {
        return named<VerimondFrameworkMovie>(name);
    }
    auto getTextMovieByIndex(std::size_t index) const { return at<VerimondFrameworkMovie>(index); }
};

}  // namespace framework
