/*
 * Opens small screens made of buttons or movies and checks how they answer the pointer, the engine
 * and the clock. Each test writes its components as configuration text, which goes into the game
 * before it boots, and the screen is then shown. Buttons and frames carry note actions, so the
 * order of events can be read back as a list. Labels, filters, pixels and engine commands show the
 * rest.
 */
#include "api/assets/skins.h"
#include "runtime/display/bitmap.h"
#include "runtime/render/compositor.h"
#include "tests/framework/fixture_app.h"

using namespace framework;
using namespace support;
using namespace testing;

namespace {

class Components : public FixtureApp {
protected:
    /// A button that notes the listed occasions.
    static std::string button(const std::string& name, const std::string& settings,
                              std::initializer_list<std::string> occasions = {}) {
        std::string xml = tag("instance_name", name) + settings;
        for (const std::string& occasion : occasions)
            xml += tag(occasion, actions({{"note", name + " " + occasion}}));
        return tag("button", xml);
    }

    void open(const std::string& kind, const std::string& components) {
        // The screen has to be added before the boot, which builds the configuration from it.
        // Showing it comes last and leaves the notes from its opening for the test to read.
        addScreen("test", tag(kind, components));
        bootWithEngine();
        show("test");
    }

    static constexpr rt::Point NOWHERE{600, 400};
};

TEST_F(Components, AButtonShowsItsStateAndClicksOnARelease) {
    open("buttons", button("a", "", {"click"}) +
                        button("b", "<enabled>{count}</enabled>", {"roll_over", "click", "roll_out"}));
    const rt::Point onA = aimAt(get("a"));
    hover(onA);
    EXPECT_EQ(clip("a").currentLabel(), "over");
    pointerDown(onA);
    EXPECT_EQ(clip("a").currentLabel(), "down");
    pointerUp(NOWHERE);
    EXPECT_EQ(clip("a").currentLabel(), "up");
    EXPECT_THAT(takeNotes(), IsEmpty());

    click("b");
    EXPECT_EQ(clip("b").currentLabel(), "disabled");
    // The press happens away from the button, yet the release on it counts as a click: what
    // matters is where the pointer is let go. The disabled button reported the pointer's coming
    // and going, but no click.
    pointerDown(NOWHERE);
    pointerUp(onA);
    EXPECT_THAT(takeNotes(), ElementsAre("b roll_over", "b roll_out", "a click"));

    engine->send(api::VerimondApiEvent::PAUSE_ON);
    click("a");
    EXPECT_THAT(takeNotes(), IsEmpty());
    engine->send(api::VerimondApiEvent::PAUSE_OFF);
    click("a");
    EXPECT_THAT(takeNotes(), ElementsAre("a click"));
}

TEST_F(Components, RadioButtonsAndCheckBoxes) {
    const std::string radio = "<type>radiobutton</type><group>g</group>";
    const std::initializer_list<std::string> changes{"on_select", "on_deselect"};
    open("buttons", button("a", radio + "<selected>1</selected>", changes) + button("b", radio, changes) +
                        button("c", "<type>checkbox</type>", changes));
    // Opening the screen already reports each button's state once, before any click.
    EXPECT_THAT(takeNotes(), ElementsAre("a on_select", "b on_deselect", "c on_deselect"));
    click("b");
    click("c");
    EXPECT_EQ(clip("c").currentLabel(), "selected_over");
    click("c");
    // A click on b first deselects a, the other member of its group, and then selects b. The check
    // box has no group and toggles on its own.
    EXPECT_THAT(takeNotes(), ElementsAre("a on_deselect", "b on_select", "c on_select", "c on_deselect"));
    EXPECT_EQ(clip("a").currentLabel(), "up");
    EXPECT_EQ(clip("b").currentLabel(), "selected_up");
}

TEST_F(Components, TheLooksThatPointingAndChoosingLeadToArePaintedAhead) {
    headless.paintEveryTurn = true;
    const std::string radio = "<type>radiobutton</type><group>g</group>";
    open("buttons", button("a", radio + "<selected>1</selected>") + button("b", radio) + button("c", ""));
    advance(1000);
    // The second before this gives time to paint looks ahead. From here on, a look that is painted
    // only when needed would raise the count.
    const std::size_t painted = rt::rasterCounts().onDemand;
    for (const char* name : {"b", "c", "a"}) {
        hover(get(name));
        click(name);
        advanceFrames();
    }
    EXPECT_EQ(clip("b").currentLabel(), "up");
    EXPECT_EQ(clip("a").currentLabel(), "selected_over");
    EXPECT_EQ(rt::rasterCounts().onDemand, painted);
}

TEST_F(Components, SkinnedButtonsGlowShiftOrGoGrey) {
    open("buttons", button("panel.plain", "<skin>own</skin><type>checkbox</type>") +
                        button("slot", "<skin>portal_logo</skin>"));
    click("plain");
    EXPECT_THAT(get("plain").filters(),
                ElementsAre(VariantWith<rt::GlowFilter>(_), VariantWith<rt::GlowFilter>(_)));
    model().getComponentByName("panel.plain")->setEnabled(false);
    // Disabling swaps the first glow for a colour matrix and leaves the second in place.
    EXPECT_THAT(get("plain").filters(),
                ElementsAre(VariantWith<rt::ColorMatrixFilter>(_), VariantWith<rt::GlowFilter>(_)));

    hover(get("slot"));
    ASSERT_THAT(clip("slot").children(), SizeIs(1));
    EXPECT_EQ(clip("slot").children()[0]->y(), 1);
    EXPECT_THAT(get("slot").filters(), IsEmpty());
}

TEST_F(Components, PortalSkinsComeFromTheFacade) {
    open("buttons", button("slot", "<skin>twitter</skin>") +
                        button("panel.plain", "<skin>partner_logo</skin>", {"error"}));
    // The engine has no partner logo to give yet, so the button raises its error action.
    EXPECT_THAT(takeNotes(), ElementsAre("panel.plain error"));
    click("slot");
    EXPECT_THAT(engine->commands, Contains(ElementsAre("action_navigate", "twitter")));

    const auto logo = api::createSkin("AssetPemberlinButtonSkin");
    engine->answers["action_get_partner_logo"] = logo;
    // The screen is shown again so that its button asks for the logo once more. The engine's own
    // object must then end up in the button, not a copy.
    show("test");
    EXPECT_THAT(takeNotes(), IsEmpty());
    EXPECT_EQ(logo->parent(), &get("plain"));
}

TEST_F(Components, AMovieRunsEachFramesActionsOncePerVisit) {
    const std::string frames =
        tag("frame", "<name>3</name>" + actions({{"note", "3"}})) +
        tag("frame", "<name>5</name>" + actions({{"note", "5"}})) +
        tag("frame", "<name>end</name>" + actions({{"note", "end"}, {"stop_movie", "'film'"}}));
    // Play starts at 3, and that frame's note does not appear. The last frame stops the film at
    // 10, so its note comes once although the clock runs on for a second.
    open("movies", tag("movie", "<instance_name>film</instance_name><play>3</play>" + tag("frames", frames)));
    EXPECT_THAT(takeNotes(), ElementsAre("5", "end"));
    EXPECT_EQ(clip("film").currentFrame(), 10);
}

TEST_F(Components, AdvertsFadeInAndOpenOnlyWebAddresses) {
    const auto advert = [](const char* x, const char* link) {
        return tag("ad", tag("image", "https://ads.example/a.png") + tag("x", x) + tag("y", "0") +
                             tag("click", link) + tag("name", "ad"));
    };
    headless.http().reply(
        "https://ads.example/list?472222",
        tag("ads", advert("0", "https://shop.example/") + advert("100", "javascript:steal()")));
    headless.http().reply("https://ads.example/a.png", rt::BitmapData(50, 50, {0xFF0000}).encodePng());
    open("movies", tag("movie", "<instance_name>slot</instance_name><url>https://ads.example/list</url>"));
    advance(500);
    // The second advert starts 100 to the right of the first, so this point lies in it. The pure
    // red shows that its fade has ended.
    EXPECT_EQ(pixelAt({260, 160}), 0xFF0000u);
    engine->commands.clear();
    click(rt::Point{160, 160});
    // This advert is drawn like the other, but its link is no web address, so the click sends
    // nothing.
    click(rt::Point{260, 160});
    EXPECT_THAT(engine->commands,
                ElementsAre(ElementsAre("action_get_url", "https://shop.example/", "_blank", "ad")));
}

}  // namespace
