/*
 * Builds the menu once, in the constructor, and afterwards rewrites only its captions. Every item
 * but the version caption is added together with a function that works out its text, so an item
 * and its label function share one index. A language change runs these functions again, and the
 * start action attaches the menu to the display.
 */
#include "engine/modules/module_context_menu.h"

#include "api/actions.h"
#include "api/links.h"
#include "engine/engine.h"
#include "engine/engine_dictionary.h"
#include "engine/engine_global.h"
#include "engine/events/bus.h"
#include "runtime/data/settings.h"

namespace engine {

ModuleContextMenu& EngineGlobal::module_context_menu() {
    return single<ModuleContextMenu>();
}

ModuleContextMenu::ModuleContextMenu() {
    using Links = api::VerimondApiLinks;
    addLink(EngineDictionary::MORE_GAMES, Links::TO_PORTAL_BY_MORE_GAMES_CONTEXT_MENU, false);
    addLink(EngineDictionary::BECOME_A_FUN_ON_FACEBOOK, Links::TO_FACEBOOK, true);
    addLink(EngineDictionary::FOLLOW_US_ON_TWITTER, Links::TO_TWITTER, false);

    const api::VerimondApiGameInfo& game = EngineGlobal::game_info();
    if (game.multilanguage()) {
        bool first = true;
        for (const std::string& code : game.languages()) addLanguage(code, std::exchange(first, false));
    }

    const std::string caption = "© " + rt::settings().makerSiteName + " (a." + game.version() + " e." +
                                std::string(EngineGlobal::version) + ")";
    // Has no label function, so it must come after all items that have one. An item added behind
    // it would no longer share an index with its label.
    menu_->customItems.push_back({.caption = caption, .separatorBefore = true, .enabled = false});

    relabel();
    events_ += onEvent(EngineEvent::CHANGE_LANGUAGE, [this] { relabel(); });
}

void ModuleContextMenu::startAction() {
    // Only the stage's first child gets the menu, and an empty stage gets none.
    const auto& children = EngineGlobal::stage().children();
    if (!children.empty()) children.front()->setContextMenu(menu_);
}

void ModuleContextMenu::addLink(std::string_view phraseName, std::string_view linkId, bool separatorBefore) {
    // Captures a view, not a copy, so the text behind `linkId` must outlive the menu. The same
    // holds for `phraseName` below, while `addLanguage` copies its code.
    const auto open = [linkId] {
        EngineGlobal::engine().action({api::VerimondApiActions::NAVIGATE, linkId});
    };
    menu_->customItems.push_back({.caption = "", .separatorBefore = separatorBefore, .onSelect = open});
    labels_.push_back([phraseName] { return EngineDictionary::getTranslationByName(phraseName); });
}

void ModuleContextMenu::addLanguage(const std::string& code, bool separatorBefore) {
    const auto choose = [code] { EngineDictionary::setLanguage(code); };
    menu_->customItems.push_back({.caption = "", .separatorBefore = separatorBefore, .onSelect = choose});
    labels_.push_back([code] {
        return (code == EngineDictionary::language() ? "♦  - " : "◊  - ") +
               EngineDictionary::getLanguageByName(code);
    });
}

void ModuleContextMenu::relabel() {
    // Counts labels, not items: three links and two languages give five labels and six items, so
    // the item at index 5, the caption, is left alone.
    for (std::size_t i = 0; i < labels_.size(); ++i) menu_->customItems.at(i).caption = labels_[i]();
}

}  // namespace engine
