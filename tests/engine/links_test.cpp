/*
 * Checks the links the game opens, from the address they start with to the last query key. Each
 * test boots the engine as an installed game or inside a browser page, asks for a link, and reads
 * the one that reached the shell. The expected texts are whole or partial addresses, so the order
 * of path steps and query keys is part of what they fix. Sharing, the context menu and the email
 * check are covered as well.
 */
#include "engine/engine_dictionary.h"
#include "engine/engine_links.h"
#include "engine/modules/module_site_list.h"
#include "engine/my_share_api.h"
#include "runtime/data/settings.h"
#include "runtime/display/context_menu.h"
#include "tests/engine/engine_test.h"

namespace {

using namespace api;
using namespace engine;
using namespace rt;
using namespace testing;

class LinksTest : public support::EngineTest {
protected:
    static List whereabouts() {
        return {EngineGlobal::domain(), EngineGlobal::site_name(), EngineGlobal::partner_name(),
                EngineGlobal::partner_domain()};
    }
};

TEST_F(LinksTest, AnInstalledGameLinksToItsOwnSite) {
    start({.partner = "someone"});
    // An installed game has no domain of its own, so "app" stands in for both domains.
    EXPECT_THAT(whereabouts(), ElementsAre("app", "oxtavel", "someone", "app"));
    VerimondApi::navigateTo("portal-logo");
    // The path holds the game, the nickname and the target. With nobody signed in, the nickname
    // and the session are both written as "null".
    EXPECT_EQ(
        lastLink(),
        "https://www.oxtavel.example/go/fernquill/null/portal-logo/?utm_campaign=fernquill_mobile"
        "&utm_source=app&utm_medium=portal-logo&session=null&session_hash=371b05159b9956cd90bf722d4064667a");

    // Replaces only the scheme and host; the path after it is built as before.
    settings().portalLinkBase = "http://127.0.0.1:8123";
    VerimondApi::navigateTo("portal-login");
    EXPECT_THAT(lastLink(), StartsWith("http://127.0.0.1:8123/go/fernquill/null/portal-login/?"));
}

TEST_F(LinksTest, OnAnotherPortalTheGamesOwnSiteBecomesThePartner) {
    playBrowser("cdn.files.pemberlin.example");
    boot();
    // The portal that hosts the game becomes the site, and the game's own site moves into the
    // place of the partner.
    EXPECT_THAT(whereabouts(),
                ElementsAre("cdn.files.pemberlin.example", "pemberlin", "oxtavel", "files.oxtavel.example"));
    VerimondApi::setLanguage("UKR");
    EXPECT_THAT(EngineLinks::getURL("game"), StartsWith("https://uk.pemberlin.example/go/"));

    const ModuleSiteList& sites = EngineGlobal::module_site_list();
    EXPECT_EQ(sites.getSiteUrlBySiteName("pemberlin", "DE"), "https://www.pemberlin.example");
    // A site that is not listed falls back to the one the game is running on.
    EXPECT_EQ(sites.getSiteUrlBySiteName("unlisted", "RU"), "https://www.pemberlin.example");
    EXPECT_EQ(sites.getDomainBySiteName("unlisted"), "files.pemberlin.example");
}

TEST_F(LinksTest, NoValueCanRewriteALinkAndNoSessionIsLogged) {
    boot();
    // The nickname holds a slash, a question mark and a hash, and the session an ampersand.
    // Unescaped, they would add path steps or query keys.
    signIn("../x?y#Ї", "a b&c");
    VerimondApi::navigateTo("profile");
    EXPECT_THAT(lastLink(), HasSubstr("/go/fernquill/..%2Fx%3Fy%23%D0%87/profile/?"));
    EXPECT_THAT(lastLink(), EndsWith("&session=a%20b%26c&session_hash=e764d1367e6034f7e8be49ebb9203c66"));
    // The logged address ends before the query, which is where the session and its hash are.
    EXPECT_THAT(headless.logLines, Contains(EndsWith("/profile/")));
    EXPECT_THAT(headless.logLines,
                Each(Not(AnyOf(HasSubstr("b%26c"), HasSubstr("b&c"), HasSubstr("e764d1")))));

    // Dots are not changed by percent-encoding, so ".." would remain a step up in the path. It is
    // replaced by "null" instead.
    signIn("..");
    EXPECT_THAT(EngineLinks::getURL("profile"), HasSubstr("/go/fernquill/null/profile/"));
}

TEST_F(LinksTest, CampaignKeysAreAddedOnlyWithAMedium) {
    boot();
    VerimondApi::getUrl("https://a.example/p", "_self");
    EXPECT_EQ(lastLink(), "https://a.example/p");
    EXPECT_EQ(headless.shell().links.back().window, "_self");
    // The added keys must go behind the existing query and before the "#end" fragment, or they
    // would become part of the fragment.
    VerimondApi::getUrl("https://a.example/p?q=1#end", "_blank", "x&y");
    EXPECT_EQ(lastLink(),
              "https://a.example/p?q=1&utm_campaign=fernquill&utm_source=app&utm_medium=x%26y#end");
}

TEST_F(LinksTest, TheHostingPageIsOfferedTheGamesOwnLinksFirst) {
    playBrowser();
    // Returning true means that the page has dealt with the link, so the game must not open it
    // too.
    headless.page().functions["Profile.selectLink"] = [](const List& given) {
        return given[0] == "game-levels";
    };
    boot();
    VerimondApi::navigateTo("game-levels");
    VerimondApi::navigateTo("partner-logo");
    EXPECT_THAT(headless.shell().links, IsEmpty());
    VerimondApi::navigateTo("game-score");
    VerimondApi::navigateTo("game");
    EXPECT_THAT(headless.shell().links, SizeIs(2));
    // Only two of the four targets are offered to the page, so not every link asks it first.
    EXPECT_THAT(headless.page().callsOf("Profile.selectLink"), SizeIs(2));
}

TEST_F(LinksTest, SharingAdjustsTheOptionsToTheDestination) {
    boot();
    const std::pair<const char*, std::string> cases[] = {
        {"facebook", "&title=Mine"},
        {"yahoo", "&dest="},
        {"twitter", "&twitter=Check%20Out%20%7B%7Burl%7D%7D%20%28via%20%40share_example%29"},
    };
    for (const auto& [destination, options] : cases) {
        // Each destination gets the same title, but only facebook keeps it; yahoo and twitter have
        // it replaced by options of their own.
        EngineGlobal::add_this().share("https://a.example/", destination, {{"title", "Mine"}});
        EXPECT_EQ(lastLink(), "https://share.example/share?destination=" + std::string(destination) +
                                  "&url=https%3A%2F%2Fa.example%2F" + options);
    }
}

TEST_F(LinksTest, TheContextMenuOpensLinksAndSwitchesTheLanguage) {
    boot();
    const auto menu = VerimondApi::context_menu();
    EXPECT_EQ(game->contextMenu(), menu);
    // Changes the last caption in place, to show below that switching the language keeps such a
    // change.
    menu->customItems.back().caption += "!";
    menu->customItems[1].onSelect();
    EXPECT_THAT(lastLink(), HasSubstr("/facebook/?"));
    // Index 4 is the Spanish entry, after three links and English. The captions must then be
    // Spanish, with the filled mark moved to that entry.
    menu->customItems[4].onSelect();

    std::vector<std::string> captions;
    for (const ContextMenuItem& item : menu->customItems) {
        captions.push_back((item.separatorBefore ? "|" : "") + item.caption);
    }
    EXPECT_THAT(captions, ElementsAre("Más juegos", "|Hazte fan en Facebook", "Síguenos en Twitter",
                                      "|◊  - English", "♦  - Español", "◊  - Українська", "◊  - Русский",
                                      "|© fernquill.example (a.1.0.40 e.1.0.57)!"));
}

TEST_F(LinksTest, AGameInOneLanguageOffersNoneInItsMenu) {
    // The four language entries go, which leaves four of the eight items.
    boot({.multilanguage = false});
    EXPECT_THAT(VerimondApi::context_menu()->customItems, SizeIs(4));
}

TEST(ValidatorsTest, EmailAddresses) {
    for (const char* good : {"a@bc.de", "First.Last-1_@Mail.my_host.INFO"}) {
        EXPECT_TRUE(EngineGlobal::checkEmail(good)) << good;
    }
    for (const char* bad : {"", "@bc.de", "a@de", "a@b.de", "a@-bc.de", "a@.de", "a@bc..de", "a@bc.d",
                            "a@bc.defgh", "a@bc.d1", "a+b@bc.de", "a@b@bc.de"}) {
        EXPECT_FALSE(EngineGlobal::checkEmail(bad)) << bad;
    }
}

}  // namespace
