#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "runtime/data/object.h"

// Classes that can be created by their full name. `Base` and `Args` together are the kind of a class, and
// creation must name the kind of the registration; references and const do not count.
//
//     rt::registerClass<Model, View&>("game.Level", [](View& view) { return std::make_shared<Level>(view);
//     }); auto model = rt::createClass<Model, View&>("game.Level", view);
namespace rt {

namespace detail {

template <class Base, class... Args>
struct Factory : Object {
    std::function<std::shared_ptr<Base>(Args&...)> create;
};

template <class Base, class... Args>
using FactoryOf = Factory<Base, std::remove_cvref_t<Args>...>;

// The table itself is no template, so that separately loaded modules share it.
void addFactory(std::string_view name, std::shared_ptr<Object> factory);
const Object* findFactory(std::string_view name);
[[noreturn]] void throwCannotCreate(std::string_view name);

}  // namespace detail

/// A later registration of a name replaces the earlier one.
template <class Base, class... Args, class Function>
void registerClass(std::string_view name, Function create) {
    auto factory = std::make_shared<detail::FactoryOf<Base, Args...>>();
    factory->create = std::move(create);
    detail::addFactory(name, std::move(factory));
}

bool hasClass(std::string_view name);

/// Throws `Error` when the name is unknown or its class is of another kind. `Args` may be left to deduction
/// when the arguments have exactly the registered types.
template <class Base, class... Args>
std::shared_ptr<Base> createClass(std::string_view name, Args... args) {
    const auto* factory = dynamic_cast<const detail::FactoryOf<Base, Args...>*>(detail::findFactory(name));
    if (!factory) detail::throwCannotCreate(name);
    return factory->create(args...);
}

}  // namespace rt
