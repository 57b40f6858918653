/*
 * Performs configured actions and checks what reaches the fake engine, what is logged and what
 * changes on screen. The fixture boots with the engine ready, and the tests then pass in lists of
 * words with their parameters, in the form a configuration holds them. Good commands are compared
 * with the engine's latest entry. Bad ones must log their warnings, send nothing and let the next
 * action run.
 */
#include "tests/framework/fixture_app.h"

using namespace framework;
using namespace support;
using namespace testing;

namespace {

class Commands : public FixtureApp {
protected:
    Commands() {
        bootWithEngine();
        engine->answers["action_navigate"] = true;
        // Whatever the start sent is dropped, so that the tests see only their own commands.
        engine->commands.clear();
    }
};

TEST_F(Commands, PortalWordsReachTheEngine) {
    const rt::Value panel = find("panel");
    // Each action stands beside the command it should send. A size that is 0, not a number or left
    // out falls back to 640 by 480, and {mode} is replaced by the variable's value, easy. A medal
    // without a second parameter sends the number 0, while a given 7 stays text.
    const std::pair<Command, rt::List> cases[] = {
        {{"send_image_gallery", "['panel', 'a']", "0", "x"}, {"action_send_gallery", panel, 640, 480}},
        {{"print_image", "'panel'", "100", "50"}, {"action_print_image", panel, 100, 50}},
        {{"save_image", "'panel'"}, {"action_save_image", panel, 640, 480, 1}},
        {{"send_set", "{mode}"}, {"action_send_set", "easy"}},
        {{"navigate_to", "portal-more_games"}, {"action_navigate", "portal-more_games"}},
        {{"unlock_medal", "2"}, {"action_unlock_medal", "hash_2", "Medal 2", 0}},
        {{"unlock_medal", "3", "7"}, {"action_unlock_medal", "hash_3", "Medal 3", "7"}},
    };
    for (const auto& [action, command] : cases) {
        perform({action});
        EXPECT_EQ(engine->commands.back(), command);
    }
    for (const auto& [text, score] : {std::pair{"120", 120}, {"-5", 0}}) {
        perform({{"send_score", "1", text}});
        // ASSERT ends the test on a mismatch, so index 3 is read only from a command with five
        // entries. The score travels inside an object and is unpacked on the next line; -5 is
        // raised to 0.
        ASSERT_THAT(engine->commands.back(),
                    ElementsAre("action_submit_score", "board_hash", "Board", _, nullptr));
        EXPECT_EQ(engine->commands.back()[3].as<api::NumberCrypto>()->value(), score);
    }
    headless.editFacts().version = "AND 1.0";
    perform({{"navigate_to", "portal-more_games"}});
    EXPECT_THAT(engine->commands.back(), ElementsAre("action_navigate", "store-android"));
    EXPECT_THAT(takeComplaints(), IsEmpty());
}

TEST_F(Commands, AFailureWarnsSendsNothingAndTheListGoesOn) {
    const std::pair<Command, std::vector<std::string>> cases[] = {
        {{"dance"}, {"Command: 'dance' was not find."}},
        {{"tweener", "'a'", "{x"}, {"Error format of : ''a''", "Error PARAMS for Screen Command TWEENER."}},
        {{"tweener", "['a', 'gone']", "{}"}, {"instance name 'a,gone'"}},
        {{"play_movie", "[film"}, {"Error Screen Command PLAY_MOVIE."}},
        {{"stop_movie", "'film'", "03"}, {"Error Screen Command STOP_MOVIE."}},
        {{"call_function", "fly"}, {"CALL_FUNCTION for function:fly."}},
        {{"set_variable", "gone", "1"}, {"Error Screen Command SET_VARIABLE."}},
        {{"print_image", "'tf_title'"},
         {"Error Screen Command PRINT_IMAGE.", "Error PARAMS for Screen Command PRINT_IMAGE."}},
        {{"play_sound", "Gone"}, {"getClassByName 'Gone'", "by Name: Gone."}},
        {{"unlock_medal", "9"}, {"Medal '9' is not exist."}},
        {{"send_score", "9", "1"}, {"Leaderboard '9' is not exist."}},
        {{"send_score", "1", "many"}, {"'many' is not a number"}},
    };
    for (const auto& [action, warnings] : cases) {
        perform({action, {"note", "next"}});
        std::vector<Matcher<std::string>> expected;
        for (const std::string& warning : warnings)
            expected.push_back(AllOf(StartsWith("WARNING"), HasSubstr(warning)));
        // The warnings must match in number and order. The note behind the failing action then
        // shows that the list went on.
        EXPECT_THAT(takeComplaints(), ElementsAreArray(expected)) << action[0];
        EXPECT_THAT(takeNotes(), ElementsAre("next"));
    }
    EXPECT_THAT(engine->commands, IsEmpty());
}

TEST_F(Commands, TweenerMovesChildrenAndSwitchesComponents) {
    // The tween is linear and lasts 1 second, so y is near 50 after 500 ms, with 4 of leeway. The
    // switch to disabled waits for the end: halfway the button is still enabled.
    perform({{"tweener", "['a', 'panel.plain']", "{'y':100, 'enabled':0, 'time':1, 'easing':'linear'}"}});
    advance(500);
    EXPECT_NEAR(get("plain").y(), 50, 4);
    EXPECT_TRUE(model().getComponentByName("a")->enabled());
    advance(600);
    EXPECT_EQ(get("a").y(), 100);
    EXPECT_EQ(clip("a").currentLabel(), "disabled");
}

TEST_F(Commands, MoviesAndModelOperations) {
    perform({{"stop_movie", "'film'", "end"}, {"call_function", "join", "{coins}", "b"}});
    advanceFrames(2);
    EXPECT_EQ(clip("film").currentFrame(), 10);
    EXPECT_THAT(takeNotes(), ElementsAre("5+b"));
    // Playing from frame 3 for two frames gives 5. The empty screen name clears the gate
    // container.
    perform({{"play_movie", "'film'", "3"}, {"go_to_screen", ""}});
    advanceFrames(2);
    EXPECT_EQ(clip("film").currentFrame(), 5);
    EXPECT_THAT(VerimondFramework::gate_container()->children(), IsEmpty());
}

}  // namespace
