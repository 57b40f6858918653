/*
 * Feeds arbitrary bytes to the engine as its site list, skin list or game settings, and then uses
 * everything read from them. Each target has the asset server give the input at one address, loads
 * the module that asks for it and calls its getters. Most results are dropped: the calls only have
 * to return. The engine and its global modules outlive an input, so a target may find them already
 * loaded.
 */
#include "engine/engine.h"
#include "engine/engine_global.h"
#include "engine/gui/progress_bar.h"
#include "engine/modules/module_game_info.h"
#include "engine/modules/module_site_list.h"
#include "engine/skins/skin_manager.h"
#include "tests/fuzz/targets.h"

namespace fuzz {
namespace {

using engine::EngineGlobal;
using engine::ModuleGameInfo;
using engine::SkinManager;

// Bounds the wait for each skin; one that has not settled by then fails the target.
constexpr double PATIENCE = 1000;

/// The asset server gives `document` for every address that starts so, and has nothing else.
void serve(const std::string& address, rt::ByteView document) {
    // Made on the first input, shared by all later ones and deliberately never deleted, so no
    // destructor runs at exit.
    static auto* const instance = new engine::Engine();
    EngineGlobal::setEngine(*instance);
    headless().http().reply(address, rt::asText(document));
    EngineGlobal::game_info().fromObject(rt::Map{{"site_name", "oxtavel"},
                                                 {"game_name", "fernquill"},
                                                 {"url", "https://games.thistledown.example/fernquill"}});
}

template <class Module>
void load(Module& module) {
    // Activating only asks for the document; the turn that follows delivers it. The module must
    // count as loaded whatever the bytes were.
    module.activate();
    headless().advance(0);
    require(module.loaded(), "the start-up gets a document");
}

/// A progress bar takes every number that a skin's params can hold.
void drawWith(const engine::SkinItem& skin) {
    const auto bar = std::make_shared<engine::ProgressBar>(
        skin.numberParam("width", 60), skin.numberParam("height", 20), engine::RoundRect::Style::of(skin));
    rt::stage().addChild(bar);
    bar->setCurrentProgress(50);
    headless().paint();
    // Takes the bar off the shared stage, or bars would pile up from input to input.
    bar->removeFromParent();
}

}  // namespace

void siteList(rt::ByteView input) {
    serve(EngineGlobal::xml_sites_url(), input);
    engine::ModuleSiteList& sites = EngineGlobal::module_site_list();
    load(sites);
    // An address the list does not know gives an empty name, so the lookups also meet a site that
    // is absent.
    for (const std::string& site : {EngineGlobal::site_name(), EngineGlobal::partner_name(),
                                    sites.getSiteNameByGameUrl("files.ru.pemberlin.example").value_or("")}) {
        sites.getDomainBySiteName(site);
        rt::openLink(sites.getSiteUrlBySiteName(site, "RU"));
    }
    EngineGlobal::partner_domain();
    // The opened links are recorded, and the record would grow with every input.
    headless().shell().links.clear();
}

void skinList(rt::ByteView input) {
    serve(EngineGlobal::xml_skins_url(), input);
    if (!EngineGlobal::module_site_list().loaded()) load(EngineGlobal::module_site_list());
    SkinManager skins;
    skins.activate();
    for (const std::string_view kind :
         {SkinManager::FORMS_SKIN, SkinManager::PRELOADER_FRIEND_SKIN, SkinManager::PRELOADER_SKIN}) {
        // The handle is kept while the clock runs, and it turning inactive is the sign that the
        // skin has come.
        const auto request = skins.getSkin(kind, [](const engine::SkinItem& skin) { skin.link(); });
        require(headless().advanceUntil([&] { return !request.active(); }, PATIENCE), "a skin arrives");
    }
    // Dereferenced without a check, which relies on the loop above having waited for this skin.
    drawWith(*skins.getSkinFast(SkinManager::PRELOADER_SKIN));
}

void gameSettings(rt::ByteView input) {
    // Only the start of the address is given, since the server answers everything that begins with
    // it.
    serve(EngineGlobal::xml_domain() + "/api/xml/games/", input);
    ModuleGameInfo game;
    load(game);
    for (const auto flag :
         {&ModuleGameInfo::achivments, &ModuleGameInfo::top_panel, &ModuleGameInfo::top_panel_music,
          &ModuleGameInfo::send_set, &ModuleGameInfo::external_ads, &ModuleGameInfo::api_kongregate}) {
        (game.*flag)();
    }
    game.mindjold_api_id();
    game.mindjold_leaderboard();
    game.newgrounds_encryption_key();
    game.mochiads_obj();
}

}  // namespace fuzz
