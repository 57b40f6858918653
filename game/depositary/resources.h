/*
 * Supplies the framework with the game's embedded configuration, localization, art and sounds. The
 * two loaders pass fixed arguments to the configurations base. LibraryResource instead takes its
 * base, its content function and its folder as template arguments, so each alias at the end names
 * a type that needs no code of its own.
 */
#pragma once

#include "embedded/game_album.h"
#include "embedded/game_config.h"
#include "embedded/game_gates.h"
#include "embedded/game_localization.h"
#include "embedded/game_screens.h"
#include "embedded/game_sounds.h"
#include "framework/core/depositary/configurations_resource.h"
#include "framework/core/depositary/graphics_resource.h"

// Each class binds one embedded document or library, and the path at which debug mode looks for it instead.
namespace game {

class GameCustomizedConfigLoader final : public framework::VerimondFrameworkConfigurationsResource {
public:
    GameCustomizedConfigLoader()
        : VerimondFrameworkConfigurationsResource("config", embedded::game_config(),
                                                  "assets/xml/framework/config.xml") {}
};

class GameCustomizedLocalizationLoader final : public framework::VerimondFrameworkConfigurationsResource {
public:
    GameCustomizedLocalizationLoader()
        : VerimondFrameworkConfigurationsResource("localization", embedded::game_localization(),
                                                  "assets/xml/framework/localization.xml") {}
};

/// Loads its own library, whatever content and path it is given.
template <class Kind, rt::ByteView (&content)(), const char* folder>
class LibraryResource final : public Kind {
public:
    // Both the content and the path passed in are dropped: the bytes come from the template's
    // function and the path from its folder, as in "assets/graphics/customized/screens". The
    // second parameter can't be named content, since C++ forbids reusing a template parameter's
    // name.
    LibraryResource(std::string name, rt::ByteView /*content*/, const std::string& /*path*/,
                    rt::XmlElement items)
        : Kind(std::move(name), content(), std::string("assets/graphics/customized/") + folder,
               std::move(items)) {}
};

// Named arrays, because a string literal can't be the argument for a pointer template parameter.
// Being inline, each has one address in the whole program, so an alias means the same type
// wherever it is included.
inline constexpr char ALBUM_FOLDER[] = "game";
inline constexpr char SCREENS_FOLDER[] = "screens";
inline constexpr char GATES_FOLDER[] = "gates";
inline constexpr char SOUNDS_FOLDER[] = "sounds";

using GameCustomizedAlbumResource =
    LibraryResource<framework::VerimondFrameworkGraphicsResource, embedded::game_album, ALBUM_FOLDER>;
using GameCustomizedScreensResource =
    LibraryResource<framework::VerimondFrameworkGraphicsResource, embedded::game_screens, SCREENS_FOLDER>;
using GameCustomizedGatesResource =
    LibraryResource<framework::VerimondFrameworkGraphicsResource, embedded::game_gates, GATES_FOLDER>;
using GameCostomizedSoundsResource =
    LibraryResource<framework::VerimondFrameworkSoundsResource, embedded::game_sounds, SOUNDS_FOLDER>;

}  // namespace game
