/*
 * Switches between screens of the fixture application and checks what each switch runs, reports
 * and leaves behind. Tests alter the gate, screens or start-up parameters first, because booting
 * reads them, and then drive the application with clicks, actions and the clock. Notes show which
 * actions and models ran and in what order; complaints show what was logged. Both are emptied when
 * taken, so an expected list covers just the time since the last take.
 */
#include "framework/core/depositary/depositary.h"
#include "tests/framework/fixture_app.h"

using namespace framework;
using namespace support;
using namespace testing;

namespace {

using Screens = FixtureApp;

// Actions for one named or numbered frame of the gate; the results are joined in gateFrames.
std::string frame(const std::string& name, const std::vector<Command>& list) {
    return tag("frame", tag("name", name) + actions(list));
}

TEST_F(Screens, AGateRunsItsFramesBeforeItsStepsAndBlocksClicks) {
    for (const char* name : {"start", "4", "6", "close", "open"}) gateFrames += frame(name, {{"note", name}});
    bootWithEngine();
    VerimondFramework::run("menu");
    advanceFrames(2);
    // The gate is still running, so this click must leave no note, and neither may the one after
    // the pause.
    click("a");
    engine->send(api::VerimondApiEvent::PAUSE_ON);
    // A whole second passes, yet the gate stays where the pause caught it and frame 4 is not
    // reached.
    advance(1000);
    EXPECT_THAT(takeNotes(), ElementsAre("start"));
    engine->send(api::VerimondApiEvent::PAUSE_OFF);
    advanceFrames(6);
    click("a");
    advance(1000);
    // The exact list also shows that the new screen is built between the gate's close and open,
    // and that the actions given for 6 do not run.
    EXPECT_THAT(takeNotes(), ElementsAre("4", "close", "built menu", "open", "ran menu"));
    EXPECT_EQ(variable("coins").value(), "5");
    EXPECT_THAT(VerimondFramework::gate_container()->children(), IsEmpty());
}

TEST_F(Screens, AScreenMayReplaceItselfFromItsOwnClick) {
    const std::string radio = "<instance_name>b</instance_name><type>radiobutton</type><group>g</group>";
    addScreen("first", tag("buttons",
                           tag("button", radio + tag("click", actions({{"go_to_screen", "second"},
                                                                       {"tweener", "'b'", "{'x':0,'time':1}"},
                                                                       {"note", "went on"}})))));
    addScreen("second", tag("buttons", tag("button", radio + "<selected>1</selected>")));
    boot();
    show("first");
    click("b");
    advance(2000);
    // The rest of the click's actions still run after its own screen has gone.
    EXPECT_THAT(takeNotes(), ElementsAre("went on"));
    // Both screens have a button "b". The old click's tween to x 0 must not move the new one.
    EXPECT_EQ(get("b").x(), 140);
    EXPECT_TRUE(model().buttons()->getButtonByIndex(0)->selected());
    // One warning, not two: show() dropped what "first" had logged, so this one comes from
    // "second".
    EXPECT_THAT(takeComplaints(), ElementsAre("WARNING >>>Gate Structure is NULL"));
}

TEST_F(Screens, AGateActionMayReplaceTheSwitch) {
    gateFrames = frame("close", {{"go_to_screen", "direct"}, {"note", "went on"}});
    addScreen("direct", "", tag("model", "fixture.Model"));
    boot();
    // The switch to the starting screen is given up before that screen is built. "direct" has no
    // gate, so it is built and run inside the action, ahead of "went on".
    EXPECT_THAT(takeNotes(), ElementsAre("built direct", "ran direct", "went on"));
    EXPECT_THAT(VerimondFramework::gate_container()->children(), IsEmpty());
}

TEST_F(Screens, WhatAScreenStartedEndsWithIt) {
    addScreen("direct", "", tag("model", "fixture.Model"));
    boot();
    const auto census = [] {
        return std::array{rt::DisplayObject::liveCount(), rt::scheduledCount(), rt::stage().listenerCount()};
    };
    // Counted once the first screen is at rest, since the test ends on the same screen and must
    // find the same numbers.
    const auto before = census();
    takeNotes();
    perform({{"call_function", "later"}});
    advance(1000);
    EXPECT_THAT(takeNotes(), ElementsAre("delay", "tween"));

    // All four run in one turn. The delay and tween that "later" started would note themselves
    // within the second, as above, but end with their screen.
    perform({{"call_function", "later"},
             {"go_to_screen", "direct"},
             {"go_to_screen", "level_1"},
             {"go_to_screen", "menu"}});
    advance(1000);
    EXPECT_THAT(takeNotes(), ElementsAre("built direct", "ran direct", "built menu", "ran menu"));
    EXPECT_EQ(census(), before);
}

TEST_F(Screens, ArtWantedLaterIsReadOnLaterTurnsAndWhatFollowsEndsWithTheHandle) {
    boot();
    std::vector<std::string> steps;
    // The callback returns the timer it started, and the handle takes it over: ending the handle
    // also stops the timer.
    auto reading = VerimondFramework::depositary()->whenRead("Gate", [&] {
        steps.push_back("read");
        return rt::setTimeout(1000, [&] { steps.push_back("kept"); });
    });
    // Art that does not exist still gets its callback, so nobody waits for it forever.
    auto missing = VerimondFramework::depositary()->whenRead("Nothing", [&] {
        steps.push_back("missing");
        return rt::Subscription();
    });
    EXPECT_THAT(steps, IsEmpty());
    // At 500 milliseconds the reading is done but the one-second timer is not yet due.
    advance(500);
    EXPECT_THAT(steps, UnorderedElementsAre("read", "missing"));
    reading.end();
    advance(2000);
    EXPECT_THAT(steps, UnorderedElementsAre("read", "missing"));
    EXPECT_THAT(takeComplaints(), IsEmpty());
}

TEST_F(Screens, MistakesAreReportedAndTheGameGoesOn) {
    addScreen("odd", tag("buttons", "<button><instance_name>panel.gone</instance_name></button>"),
              "<gate>broken</gate><model>Nope</model>" + tag("ini", actions({{"note", "running"}})));
    boot();
    takeNotes();
    VerimondFramework::run("odd");
    // The screen's own actions run despite its missing gate, model and button.
    EXPECT_THAT(takeNotes(), ElementsAre("running"));
    EXPECT_THAT(takeComplaints(),
                ElementsAre(HasSubstr("Gate Structure is NULL"),
                            StartsWith("ERROR >>>Can't find model Class'Nope' for screen 'odd'"),
                            HasSubstr("instance name 'panel.gone'")));

    VerimondFramework::run("nowhere");
    advance(1000);
    EXPECT_THAT(takeComplaints(), ElementsAre(HasSubstr("screen name: 'nowhere'")));
    // An unknown name leads to the menu, through its gate, which is why a second is allowed first.
    EXPECT_THAT(takeNotes(), ElementsAre("built menu", "ran menu"));
}

TEST_F(Screens, AnInstalledProgramRestsInTheBackground) {
    ini["frame_rate"] = "25";
    boot();
    headless.runtime().setActive(false);
    EXPECT_EQ(rt::stage().frameRate(), 0);
    headless.runtime().setActive(true);
    EXPECT_EQ(rt::stage().frameRate(), 25);
}

}  // namespace
