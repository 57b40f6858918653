/*
 * Checks that the modules' descriptions, which refer to classes, skins, functions and sets by
 * text, name only things that exist. The fixture walks one description and collects each name it
 * cannot resolve; gateways are also created and called, to see that their replies match the
 * listeners. One test runs this over every embedded description, and the other over a deliberately
 * faulty one, to show that the check itself notices mistakes. Both boot first, as the skins are
 * looked up in the running engine.
 */
#include "engine/modules/module_site_list.h"
#include "engine/modules/prototype_module.h"
#include "engine/remoting/remoting_engine_gateway.h"
#include "engine/skins/skin_manager.h"
#include "tests/engine/engine_test.h"

namespace {

using namespace engine;
using namespace testing;
using Description = ModuleDescription;

class ModuleDescriptionsTest : public support::EngineTest {
protected:
    /// Whatever the module's description names that does not exist.
    std::vector<std::string> missingNames(const PrototypeModule& module) {
        const Description& description = module.description();
        // Emptied on each call, so one fixture can check many modules. Names are added in the
        // order of the checks below: start action, listeners, forms, children, gateways.
        missing_.clear();
        checkAction(module, description.start);
        checkListeners(module, description.listeners);
        for (const auto& form : description.forms) {
            checkMember(module, form);
            expect(!form.skins.empty(), form.id + " skins");
            for (const std::string& kind : form.skins) checkSkin(kind);
        }
        for (const auto& child : description.children) checkMember(module, child);
        for (const auto& gate : description.gateways) {
            checkMember(module, gate);
            // An unknown class has just been reported by checkMember, and creating it for the call
            // would not be possible.
            if (rt::hasClass(gate.className)) checkOperations(gate);
        }
        return missing_;
    }

private:
    void expect(bool exists, const std::string& name) {
        if (!exists) missing_.push_back(name);
    }

    void checkMember(const PrototypeModule& module, const Description::Member& member) {
        // For a child module the class name is what its get attribute gave, so "module_absent" is
        // reported from here.
        expect(rt::hasClass(member.className), member.className);
        for (const auto& set : member.sets) checkListeners(module, set.listeners);
    }

    void checkSkin(const std::string& kind) {
        // "forms.absent_skins" is split at 5 into the group "forms" and the skin "absent_skins".
        // Without a point, find gives npos, and npos + 1 wraps to 0, so the whole text serves as
        // both group and skin.
        const std::size_t point = kind.find('.');
        const rt::XmlElement group = EngineGlobal::skin_manager().skins().child(kind.substr(0, point));
        expect(group.child(kind.substr(point + 1)).exists(), kind);
    }

    /// Each set must call something, and listen for exactly its reply and the transport error.
    void checkOperations(const Description::Member& gate) {
        for (const auto& set : gate.sets) {
            // A new gateway for each set, so that no listener of an earlier set can hear this
            // one's reply.
            const auto gateway = rt::createClass<RemotingEngineGateway>(gate.className);
            std::vector<std::string> heard;
            rt::Subscriptions listeners;
            for (const auto& listener : set.listeners) {
                listeners +=
                    gateway->addEventListener(listener.event, [&] { heard.push_back(listener.event); });
            }
            gateway->callOperation(set.operation, {});
            // Lets the reply arrive without moving the clock. The transport error cannot come from
            // a call that succeeds, so it is dispatched by hand.
            advance(0);
            gateway->dispatchEvent(RemotingEngineEvent(RemotingEngineEvent::ERROR));
            // One listener must have heard the reply and the other the error. In the faulty module
            // getSet is paired with get_level, so only the error is heard and the set is reported.
            expect(heard.size() == 2 && set.listeners.size() == 2, set.operation + " with its replies");
        }
    }

    void checkListeners(const PrototypeModule& module, const std::vector<Description::Listener>& listeners) {
        for (const auto& listener : listeners) {
            for (const std::string& action : listener.actions) {
                // An empty text means that the listener has no action in that place.
                if (!action.empty()) checkAction(module, action);
            }
        }
    }

    void checkAction(const PrototypeModule& module, const std::string& text) {
        const Description& description = module.description();
        const ModuleAction action = ModuleAction::parse(text);
        // The member is looked up first and the set within it; a null from the first search ends
        // the test before its sets are touched. ":form:a:set:absent" fails at the second step, as
        // the form exists but the set does not.
        const auto hasSet = [&](const auto& members) {
            const auto* member = findById(members, action.target);
            return member && findById(member->sets, action.set);
        };
        // The prefix is cut off only once the kind is known to be a function, since the module
        // knows its functions by the bare name.
        const bool isFunction = action.kind == ModuleAction::Kind::Function &&
                                module.hasFunction(action.target.substr(ModuleAction::FUNCTION.size()));
        expect(isFunction || hasSet(description.forms) || hasSet(description.gateways) ||
                   hasSet(description.children),
               text);
    }

    std::vector<std::string> missing_;
};

TEST_F(ModuleDescriptionsTest, NameOnlyThingsThatExist) {
    boot();
    for (const std::string& accessor : Description::embeddedNames()) {
        // The cast to a reference throws for a module of another type, so such a module fails the
        // test instead of being skipped.
        const auto& module = dynamic_cast<const PrototypeModule&>(EngineGlobal::module(accessor));
        EXPECT_THAT(missingNames(module), IsEmpty()) << accessor;
    }
    // The lookup by name and the typed accessor must lead to one and the same object.
    EXPECT_EQ(&EngineGlobal::module("module_site_list"), &EngineGlobal::module_site_list());
}

TEST_F(ModuleDescriptionsTest, TheCheckFindsEachKindOfMistake) {
    struct Faulty : PrototypeModule {
        Faulty()
            : PrototypeModule("FAULTY", Description(rt::parseXml(R"(
            <module start=":form:a:set:absent">
              <listener event="closed" before=":function:clearModule" after=":function:absent"/>
              <form id=":form:a" class="FormAbsent"><skin>forms.absent_skins</skin></form>
              <module id=":module:child" get="module_absent"/>
              <gate id=":gateway:game" class="GameGateway"><metod name="getSet"><set id=":set:get">
                <listener event="get_level"/><listener event="remoting_error"/>
              </set></metod></gate>
            </module>)"))) {}
    };
    boot();
    // The order matters here, and so does what is absent: clearModule and the GameGateway class
    // exist and must not be reported.
    EXPECT_THAT(missingNames(Faulty()),
                ElementsAre(":form:a:set:absent", ":function:absent", "FormAbsent", "forms.absent_skins",
                            "module_absent", "getSet with its replies"));
}

}  // namespace
