/*
 * Checks which skin is chosen from a list for a site or a partner, when requests for it are
 * answered, and what art a built skin hands out. startWithSkinList serves SKIN_LIST as the
 * engine's list and starts it, with a partner's name if one is given. Tests then request a kind,
 * either through await, which advances time until the item is there, or through ask, which only
 * logs the answer's name so that order and timing can be compared. A request whose handle is ended
 * before its answer stays unanswered.
 */
#include "engine/skins/skin_manager.h"
#include "runtime/data/settings.h"
#include "tests/engine/engine_test.h"

namespace {

using namespace api;
using namespace engine;
using namespace rt;
using namespace testing;

// No module asks for the group "extra", so its kinds are unbuilt when a test begins.
constexpr std::string_view SKIN_LIST = R"(<skins>
  <extra>
    <by_site>
      <item default="1"><sites><site>other</site></sites><skin>default/skin</skin></item>
      <item><sites><site>other</site><site>oxtavel</site></sites><skin>first/skin</skin>
        <params><color_top>0x102030</color_top><border>wide</border></params></item>
      <item><sites><site>oxtavel</site></sites><skin>second/skin</skin></item>
    </by_site>
    <by_default>
      <item default="0"><skin>plain/skin</skin></item>
      <item default="1"><skin>first/skin</skin></item>
      <item default="1"><skin>second/skin</skin></item>
    </by_default>
  </extra>
  <preloader><friend_skins>
    <item><name>inside</name><hosts><host>example</host></hosts><skin>inside/skin</skin></item>
    <item><name>hosted</name><hosts><host>nowhere</host><host>games.</host></hosts><skin>hosted/skin</skin></item>
    <item><name>named</name><skin>named/skin</skin><params><links>
      <link language="en" default="1">https://named.example/</link>
      <link language="Ru">https://named.example/ru</link>
    </links></params></item>
    <item><name>oxtavel</name><skin>oxtavel/skin</skin></item>
  </friend_skins></preloader>
</skins>)";

class SkinsTest : public support::EngineTest {
protected:
    void startWithSkinList(const std::string& partner = "") {
        playBrowser();
        // Scripted before the start, which is when the list is fetched.
        headless.http().reply(ASSETS + "/api/xml/skins.xml?1.0.57_19676", SKIN_LIST);
        start({.partner = partner});
    }

    const SkinItem& await(std::string_view kind) {
        const SkinItem* item = nullptr;
        // The handle is kept until the wait is over. The item is used after the callback has
        // returned, through the pointer stored here.
        const Subscription request = skins.getSkin(kind, [&](const SkinItem& given) { item = &given; });
        // Throws instead of returning, so a missing answer fails the test before a null pointer is
        // dereferenced.
        if (!advanceUntil([&] { return item != nullptr; })) throw std::runtime_error("no answer");
        return *item;
    }

    Subscription ask(std::string_view kind) {
        return skins.getSkin(kind, [this](const SkinItem& item) { answers.push_back(item.skin_name()); });
    }

    SkinManager& skins = EngineGlobal::skin_manager();
    std::vector<std::string> answers;
};

TEST_F(SkinsTest, TheSitesFirstItemIsChosenOrElseTheFirstDefault) {
    startWithSkinList();
    // The default item comes first but lists only another site. Two later items list this one, and
    // the earlier of them wins.
    const SkinItem& bySite = await("extra.by_site");
    EXPECT_EQ(bySite.url(), "first/skin?1.0.57_19676");
    // "0x102030" is read as a hexadecimal number, while "wide" is no number and gives the fallback
    // of 2.
    EXPECT_EQ(std::pair(bySite.numberParam("color_top", 1), bySite.numberParam("border", 2)),
              std::pair(double{0x102030}, 2.0));
    // The first item says default="0", which does not make it a default, so the second is taken.
    EXPECT_THAT(await("extra.by_default").url(), StartsWith("first/"));
    // An unknown kind is still answered, with an item that has no skin, so that nobody waits for
    // ever.
    EXPECT_FALSE(await("extra.absent").skin());
    // The page's host is games.example. "inside" lists "example", which comes later in that name
    // and does not count; "hosted" matches with its second entry, "games.", at the beginning.
    EXPECT_THAT(await(SkinManager::PRELOADER_FRIEND_SKIN).url(), StartsWith("hosted/"));
    EXPECT_EQ(VerimondApi::partner_link(), "https://www.oxtavel.example");
}

TEST_F(SkinsTest, APartnersNameGoesBeforeAnyHostAndItsLinkFollowsTheLanguage) {
    startWithSkinList("named");
    // The partner's link is unknown until its skin has been chosen.
    EXPECT_EQ(VerimondApi::partner_link(), std::nullopt);
    await(SkinManager::PRELOADER_FRIEND_SKIN);
    settings().portalLinkBase = "http://127.0.0.1:8123";
    // The list has no Spanish link, so the one marked as default is used.
    VerimondApi::setLanguage("ESP");
    EXPECT_EQ(VerimondApi::partner_link(), "https://named.example/");
    // The list spells this language "Ru", so the match must ignore case.
    VerimondApi::setLanguage("RUS");
    VerimondApi::navigateTo("partner-logo");
    EXPECT_EQ(
        lastLink(),
        "https://named.example/ru?utm_campaign=fernquill&utm_source=games.example&utm_medium=partner-logo");
    // An item without links of its own falls back to the portal's link base, set earlier in this
    // test.
    EXPECT_EQ(await("extra.by_site").link(), "http://127.0.0.1:8123");
}

TEST_F(SkinsTest, ASiteIsNotItsOwnPartner) {
    startWithSkinList("oxtavel");
    // The list has an item with this very name, and another whose host matches, yet neither is
    // used when the site names itself as the partner.
    EXPECT_FALSE(await(SkinManager::PRELOADER_FRIEND_SKIN).skin());
    EXPECT_EQ(VerimondApi::partner_link(), std::nullopt);
    EXPECT_EQ(VerimondApi::partner_logo(), nullptr);
}

TEST_F(SkinsTest, RequestsWaitForTheSiteListAndAreAnsweredInOrder) {
    // Without the site list no item can be chosen, so requests are held until the failure has been
    // dealt with.
    headless.http().fail(ASSETS + "/api/xml/sites.xml", 500);
    startWithSkinList();
    subscriptions += ask("extra.by_site");
    // Ended before its answer, so it must not add to the count.
    ask("extra.by_site").end();
    advance(400);
    EXPECT_THAT(answers, IsEmpty());
    advance(1000);
    // The kind is built by now and nothing is queued, so the answer comes within the call: this
    // one and the first request make two.
    subscriptions += ask("extra.by_site");
    EXPECT_THAT(std::exchange(answers, {}), SizeIs(2));

    subscriptions += ask("extra.by_default");
    // This kind is already built but has to queue behind the unbuilt one, or the answers would
    // change places.
    subscriptions += ask("extra.by_site");
    EXPECT_THAT(answers, IsEmpty());
    // Gives null for a kind that is not built yet, instead of waiting.
    EXPECT_EQ(skins.getSkinFast("extra.by_default"), nullptr);
    advanceFrames();
    EXPECT_THAT(answers, ElementsAre("extra.by_default", "extra.by_site"));
}

TEST_F(SkinsTest, TheGameGetsItsButtonsAndLogosOnceTheirSkinsAreBuilt) {
    const std::function<VerimondApi::Clip()> getters[] = {VerimondApi::print_image_button,
                                                          VerimondApi::save_image_button,
                                                          VerimondApi::send_set_button,
                                                          VerimondApi::send_image_gallery_button,
                                                          VerimondApi::apple_app_store_logo,
                                                          VerimondApi::android_app_store_logo,
                                                          VerimondApi::blackberry_app_store_logo,
                                                          VerimondApi::facebook_logo,
                                                          VerimondApi::twitter_logo,
                                                          VerimondApi::portal_logo,
                                                          VerimondApi::partner_logo};
    sendStart({.partner = "thistledown"});
    // Asked between the start and its end, when no skin is built: each getter must return null and
    // not fail.
    for (const auto& get : getters) EXPECT_EQ(get(), nullptr);
    finishStartUp();
    // The difference of the pointers is the getter's index in the array, which tells the failing
    // one.
    for (const auto& get : getters) EXPECT_NE(get(), nullptr) << "getter " << &get - getters;

    const auto portalLogo = skins.getElementFromSkin(SkinManager::PRELOADER_SKIN, "Logo");
    // Different bounds show that the partner's logo is not the portal's own standing in for it.
    EXPECT_NE(VerimondApi::partner_logo()->localBounds(), portalLogo->localBounds());
}

TEST_F(SkinsTest, ArtReadAheadIsAnsweredOnceUnlessItsHandleHasEnded) {
    start();
    const SkinItem& forms = await(SkinManager::FORMS_SKIN);
    int answered = 0;
    bool endedAnswered = false;
    // The unknown class must not hold up the answer, which comes once for all three names.
    subscriptions += forms.whenRead({"Form7", "NoSuchClass", "Form2"}, [&] { ++answered; });
    forms.whenRead({"Form3"}, [&] { endedAnswered = true; }).end();
    // Nothing is answered within the call, so a caller can store the handle first.
    EXPECT_EQ(answered, 0);
    advance(1000);
    EXPECT_EQ(answered, 1);
    EXPECT_FALSE(endedAnswered);
    EXPECT_NE(forms.getElementByClassName("Form7"), nullptr);
}

TEST_F(SkinsTest, AListThatDoesNotParseGivesWayToTheEmbeddedOneWithItsFlags) {
    playBrowser();
    // The tags are left open, so parsing fails although the request itself succeeds.
    headless.http().reply(ASSETS + "/api/xml/skins.xml", "<skins><forms>");
    start();
    const SkinItem& flags = await(SkinManager::FORMS_FLAGS_SKIN);
    const auto flag = flags.getElementByClassName("UA");
    ASSERT_NE(flag, nullptr);
    // Each call builds a new object, so one flag can be placed without moving another.
    EXPECT_NE(flags.getElementByClassName("UA"), flag);
    EXPECT_EQ(flags.getElementByClassName("??"), nullptr);
    advanceFrames();
    // Measured only after frames have passed, to give the flag's art time to appear.
    EXPECT_EQ(std::pair(flag->width(), flag->height()), std::pair(16.0, 11.0));
}

}  // namespace
