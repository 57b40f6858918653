/*
 * Runs a module built from an XML description through its forms, gateway calls, child module and
 * endings. Forms and functions append lines to one shared story, and a test drains it with
 * takeStory to compare what happened since the last drain. SetUp registers the classes and scripts
 * the server's answers, then boots the engine and activates the parent, which shows its first form
 * only once the skins have arrived. From there a test dispatches events on a form or executes an
 * action path, and advances frames before it looks for a gateway's reply.
 */
#include "engine/modules/prototype_module.h"

#include "tests/engine/engine_test.h"

namespace {

using namespace engine;
using namespace rt;
using namespace testing;
using rt::Value;

// Outlives every single test, so a line left undrained would satisfy the next awaitStart before
// its form has been shown.
std::vector<std::string> story;

std::vector<std::string> takeStory() {
    return std::exchange(story, {});
}

struct NoteForm : Form {
    using Form::Form;

    // Gives the form a bare sprite instead of art from a skin. It is set before the base step, so
    // that step already finds one.
    void ini() override {
        form_ = std::make_shared<Sprite>();
        Form::ini();
    }
    // The params arrive as a list: "ask" and a variable holding "first" are noted as "shown
    // ask,first".
    void iniData(const Value& params) override { story.push_back("shown " + params.toString()); }
    // PARENT collects this under the name "fields", which getSet takes as its param, so the text
    // should turn up among that call's arguments.
    Value getFields() const override { return "typed"; }
    bool shown() const { return form_->visible() && form_->onStage(); }
};

struct NoteModule : PrototypeModule {
    NoteModule(std::string_view name, std::string_view description)
        : PrototypeModule(name, ModuleDescription(parseXml(description))) {
        // An event without a reply has no "value" and notes "note " with nothing after it; a reply
        // from getSet notes "note a set".
        addFunction("note", [](const Value& reply) { story.push_back("note " + reply["value"].textOr()); });
        addFunction("close", [] { raiseClose("parent_closed"); });
    }

    void onActivate(const Value& arguments) override {
        // Stored before the base call sets the start action going, because the first form reads
        // this variable as a param.
        variables_.set("argument", arguments[0]);
        PrototypeModule::onActivate(arguments);
    }
};

// An action is a path of kinds and ids, such as form, ask, set, ask. The "stay" listener also
// names an after action that would show the set "other"; the first test expects that this never
// happens while the listener is kept.
constexpr std::string_view PARENT = R"(<module start=":form:ask:set:ask">
  <listener event="parent_closed" present=":function:clearModule"/>
  <form id=":form:ask" class="NoteForm" fields_collector="fields">
    <skin>forms.forms_skins</skin><skin>forms.flags_skins</skin>
    <set id=":set:ask">
      <param>ask</param><param type="var">argument</param>
      <listener event="send" present=":gateway:game:set:get_set"/>
      <listener event="stay" keep="1" before=":function:note" after=":form:ask:set:other"/>
      <listener event="switch" present=":form:ask:set:other"/>
      <listener event="child" present=":module:child:set:run"/>
    </set>
    <set id=":set:other"><param>other</param></set>
  </form>
  <form id=":form:alert" class="NoteForm">
    <skin>forms.forms_skins</skin>
    <set id=":set:error"><param>error</param><listener event="close" present=":function:close"/></set>
  </form>
  <gate id=":gateway:game" class="GameGateway">
    <metod name="getSet"><set id=":set:get_set" info="135">
      <param type="var">fields</param>
      <listener event="get_set" before=":function:note" after=":function:note"/>
      <listener event="remoting_error" present=":form:alert:set:error"/>
    </set></metod>
    <metod name="getLevel"><set id=":set:get_level"><listener event="get_level" present=":function:note"/></set></metod>
  </gate>
  <module id=":module:child" get="module_child">
    <clear_parent_event>parent_closed</clear_parent_event><param>handed</param>
    <set id=":set:run"><listener event="child_closed" present=":form:alert:set:error"/></set>
  </module>
</module>)";

// "child_closed" ends this module through its own listener, and the set "run" in PARENT listens
// for the same reason to show an error.
constexpr std::string_view CHILD = R"(<module start=":form:child:set:child">
  <listener event="child_closed" present=":function:clearModule"/>
  <form id=":form:child" class="NoteForm">
    <skin>forms.forms_skins</skin><set id=":set:child"><param type="var">argument</param></set>
  </form>
</module>)";

class PrototypeModuleTest : public support::EngineTest {
protected:
    void SetUp() override {
        registerForm<NoteForm>("NoteForm");
        // Hands out the same instance each time, so a test can look at the child that the parent
        // has started.
        registerClass<IModule>("module_child", [this] { return child; });
        server.answer("getSet", "a set");
        server.answer("getLevel", "a level");
        boot();
        parent.activate({"first"});
        EXPECT_EQ(parent.getFormByID(":form:ask"), nullptr) << "built before its skins had arrived";
        awaitStart();
        EXPECT_THAT(takeStory(), ElementsAre("shown ask,first"));
    }

    // Needs a drained story, or it returns at once.
    void awaitStart() {
        advanceUntil([] { return !story.empty(); });
    }

    // Dereferences without a check: the form must have been built, which for the first one means
    // after awaitStart.
    NoteForm& form(std::string_view id) { return *parent.getFormByID<NoteForm>(id); }
    void fire(std::string_view type, std::string_view id = ":form:ask") {
        form(id).dispatchEvent(FormEvent(type));
    }

    NoteModule parent{"PARENT", PARENT};
    const std::shared_ptr<NoteModule> child = std::make_shared<NoteModule>("CHILD", CHILD);
};

TEST_F(PrototypeModuleTest, OnlyAKeptListenerLeavesItsFormShownAndBound) {
    fire("stay");
    fire("stay");
    EXPECT_THAT(takeStory(), ElementsAre("note ", "note "));
    EXPECT_TRUE(form(":form:ask").shown());

    // Showing the set "other" drops the listeners of "ask", so the "stay" that follows adds no
    // line.
    fire("switch");
    fire("stay");
    EXPECT_THAT(takeStory(), ElementsAre("shown other"));
}

TEST_F(PrototypeModuleTest, ACallSendsTheFieldsJustTypedBetweenTheRequestEvents) {
    const List& starts = record("engine_request_start");
    const List& stops = record("engine_request_stop");
    fire("send");
    EXPECT_FALSE(form(":form:ask").shown());
    // The start event carries the info attribute of the called set.
    EXPECT_THAT(starts, ElementsAre("135"));
    EXPECT_THAT(stops, IsEmpty());

    advanceFrames();
    // Three other arguments go ahead of the method's own, so its first param is at index 3.
    EXPECT_EQ(server.callsOf("getSet").at(0).at(3), "typed");
    // The listener names the same function before and after, hence two lines for one reply.
    EXPECT_THAT(takeStory(), ElementsAre("note a set", "note a set"));
    EXPECT_THAT(stops, SizeIs(1));
}

TEST_F(PrototypeModuleTest, OnlyTheLatestCallIsHeardAndNoneAfterTheEnd) {
    parent.execute(":gateway:game:set:get_set");
    // The path names two sets and the first one counts. Had the earlier getSet still been heard,
    // its two lines would stand in the story as well.
    parent.execute(":gateway:game:set:get_level:set:get_set");
    advanceFrames();
    EXPECT_THAT(takeStory(), ElementsAre("note a level"));

    parent.execute(":gateway:game:set:get_set");
    // Ends the parent while its call is under way; the reply must then find no listener.
    raiseClose("parent_closed");
    advanceFrames();
    EXPECT_THAT(takeStory(), IsEmpty());
}

TEST_F(PrototypeModuleTest, ActionsThatNameNothingDoNothing) {
    const List& starts = record("engine_request_start");
    // The last path starts with a function that exists, yet the empty story shows that the unknown
    // rest keeps it from running.
    for (const char* action :
         {"", "note", ":form:absent", ":gateway:absent:set:get_set", ":gateway:game:set:absent",
          ":module:absent", ":function:absent", ":function:note:form:absent"}) {
        parent.execute(action);
    }
    raiseClose("someone_elses_reason");
    EXPECT_THAT(takeStory(), IsEmpty());
    EXPECT_THAT(starts, IsEmpty());
    EXPECT_TRUE(form(":form:ask").shown());
}

TEST_F(PrototypeModuleTest, AChildReportsToItsParentAndEndsWithIt) {
    fire("child");
    awaitStart();
    raiseClose("child_closed");
    EXPECT_THAT(takeStory(), ElementsAre("shown handed", "shown error"));
    EXPECT_FALSE(child->active());

    const List& ended = record("event_module_deactive");
    parent.execute(":module:child:set:run");
    // The alert's close function raises "parent_closed", which ends the parent and, through
    // clear_parent_event, the child after it.
    fire("close", ":form:alert");
    EXPECT_THAT(ended, ElementsAre("PARENT", "CHILD"));

    // Started directly, the child was never given the parent's closing event, so that reason
    // passes it by.
    child->activate();
    raiseClose("parent_closed");
    EXPECT_TRUE(child->active()) << "it has no parent this time";
}

TEST_F(PrototypeModuleTest, AnotherModulesPriorityStopsItWithoutEndingIt) {
    raiseEvent("event_module_active_top_priority");
    // A stopped module no longer hears its own closing reason, which is why it is still active
    // afterwards.
    raiseClose("parent_closed");
    EXPECT_FALSE(form(":form:ask").shown());
    EXPECT_TRUE(parent.active());
}

TEST_F(PrototypeModuleTest, ActivationsLeaveNothingBehindHoweverTheyEnd) {
    // With the gateway failing, "send" leads to the error form, whose "close" ends the module.
    headless.http().fail(server.ADDRESS);
    const auto countAfterARound = [&] {
        takeStory();
        parent.activate();
        // The second activation comes while the first is still loading, and must not leave its
        // objects or listeners behind.
        parent.activate();
        awaitStart();
        fire("send");
        advanceFrames();
        fire("close", ":form:alert");
        advance(2000);
        return std::tuple(DisplayObject::liveCount(), bus().listenerCount(), stage().listenerCount(),
                          scheduledCount());
    };
    // The first round is the baseline, so things built once and then kept are already counted;
    // only growth from round to round fails.
    const auto first = countAfterARound();
    EXPECT_EQ(countAfterARound(), first);
    EXPECT_FALSE(parent.active());
}

}  // namespace
