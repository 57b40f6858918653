/*
 * Ties the game's C++ classes to the names they are registered under, then puts the entry sprite
 * on the stage. `start` does both in that order, and `Game` hands control to the framework when it
 * is constructed.
 */
#include "game/start.h"

#include "framework/classes.h"
#include "framework/framework.h"
#include "game/depositary/resources.h"
#include "game/entry.h"
#include "game/model/commands.h"
#include "game/model/screen/game_screen.h"
#include "game/model/screen/menu_screens.h"
#include "game/model/screen/preview_screen.h"

namespace game {
namespace {

/// The main class, which the boot creates last.
class Game {
public:
    // Constructing the object is all it takes: it keeps no state and opens the framework on
    // "main_menu".
    Game() { framework::VerimondFramework::run("main_menu"); }
};

void registerClasses() {
    using framework::registerResource;
    using framework::registerScreenModel;

    framework::registerMainClass<Game>("Game");
    framework::registerScreenCommands<Commands>("com.verimond.game.model.Commands");

    // The strings are lookup keys, not C++ names. Renaming a class must leave its key alone, down
    // to the spelling "Costomized" in the sounds resource.
    const std::string depositary = "com.verimond.game.depositary.";
    registerResource<GameCustomizedConfigLoader>(depositary + "loader.GameCustomizedConfigLoader");
    registerResource<GameCustomizedLocalizationLoader>(depositary +
                                                       "loader.GameCustomizedLocalizationLoader");
    registerResource<GameCustomizedAlbumResource>(depositary + "GameCustomizedAlbumResource");
    registerResource<GameCustomizedScreensResource>(depositary + "GameCustomizedScreensResource");
    registerResource<GameCustomizedGatesResource>(depositary + "GameCustomizedGatesResource");
    registerResource<GameCostomizedSoundsResource>(depositary + "GameCostomizedSoundsResource");

    // `MainMenuScreen` and `IntroScreen` add no behaviour to their base but are registered under
    // names of their own like the rest.
    const std::string screen = "com.verimond.game.model.screen.";
    registerScreenModel<GameScreen>(screen + "GameScreen");
    registerScreenModel<PreviewScreen>(screen + "PreviewScreen");
    registerScreenModel<SelectScreen>(screen + "SelectScreen");
    registerScreenModel<ResultScreen>(screen + "ResultScreen");
    registerScreenModel<MainMenuScreen>(screen + "MainMenuScreen");
    registerScreenModel<IntroScreen>(screen + "IntroScreen");
}

}  // namespace

void start() {
    registerClasses();
    // Comes after the registration, so that whatever the entry sprite looks up by name is already
    // known.
    rt::stage().addChild(std::make_shared<LorrimekFrameworkMobile>());
}

}  // namespace game
