#pragma once

#include <type_traits>

#include "framework/core/depositary/resource.h"
#include "framework/core/model/commands/abstract_screen_commands.h"
#include "framework/core/model/screen_model.h"
#include "runtime/data/class_registry.h"

// How a game makes its classes known under the full names that its documents use.
namespace framework {

/// `Model(const VerimondFrameworkScreenStructure&, std::shared_ptr<rt::Sprite> view)`
template <class Model>
void registerScreenModel(std::string_view fullName) {
    using Screen = const VerimondFrameworkScreenStructure*;
    using View = std::shared_ptr<rt::Sprite>;
    rt::registerClass<VerimondFrameworkScreenModel, Screen, View>(
        fullName, [](Screen screen, const View& view) { return std::make_shared<Model>(*screen, view); });
}

/// `Resource()`, or `Resource(std::string name, rt::ByteView content, std::string path, rt::XmlElement
/// items)`, which is given no content and no path.
template <class Resource>
void registerResource(std::string_view fullName) {
    rt::registerClass<VerimondFrameworkResource, std::string, rt::XmlElement>(
        fullName, []([[maybe_unused]] const std::string& name, [[maybe_unused]] const rt::XmlElement& items) {
            if constexpr (std::is_default_constructible_v<Resource>) {
                return std::make_shared<Resource>();
            } else {
                return std::make_shared<Resource>(name, rt::ByteView(), std::string(), items);
            }
        });
}

template <class Commands>
void registerScreenCommands(std::string_view fullName) {
    rt::registerClass<VerimondFrameworkAbstractScreenCommands>(fullName,
                                                               [] { return std::make_shared<Commands>(); });
}

/// Any class with a constructor of no arguments. Its one instance lives until the program ends.
template <class Main>
void registerMainClass(std::string_view fullName) {
    rt::registerClass<void>(fullName, [] { return std::make_shared<Main>(); });
}

}  // namespace framework
