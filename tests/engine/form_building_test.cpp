/*
 * Checks that a module spreads the building of its forms over turns, so that no single turn has to
 * do much. The test wraps each turn of the scripted clock: it notes which skin classes are read,
 * runs the turn, and sees which forms have appeared since. It stops at the turn in which the
 * module starts its action and then judges the notes. The same test runs for the start-up screen
 * and for a temporary score, which differ in how they are set off and in what counts as started.
 */
#include <optional>
#include <set>

#include "api/api.h"
#include "engine/modules/module_preloader.h"
#include "engine/modules/module_submit_score.h"
#include "engine/skins/skin_manager.h"
#include "runtime/motion/schedule.h"
#include "tests/engine/dialog_test.h"

namespace {

using namespace engine;
using namespace testing;

/// A class of a skin that a form is built from.
struct Piece {
    std::string form;
    std::string_view skin;
    std::string className;
};

struct Building {
    std::string name;
    std::function<const PrototypeModule&()> module;
    /// Some of what each form is built from, by form.
    std::vector<Piece> pieces;
};

void PrintTo(const Building& building, std::ostream* out) {
    *out << building.name;
}

class FormBuildingTest : public support::DialogTest, public WithParamInterface<Building> {
protected:
    bool startUp() const { return GetParam().name == "StartUp"; }
    void run() {
        if (startUp()) return start();
        boot();
        // Recorded only after the boot, so requests made during the start-up cannot pass for the
        // score's own.
        requests_ = &record(EngineEvent::ENGINE_REQUEST_START);
        // As a won level does, on a turn of the game's.
        subscriptions += rt::setTimeout(0, [] {
            api::VerimondApi::sendTemporaryScore("fernquill-board-2", "unused",
                                                 std::make_shared<api::NumberCrypto>(420));
        });
    }
    /// Whether the module has run its start action: the start-up screen shows, or the score's board is asked
    /// for.
    bool started() const {
        // The pointer is null until the boot is over, and turns that run before then count as not
        // started.
        return startUp() ? find("Procents") != nullptr : requests_ && !requests_->empty();
    }

private:
    const rt::List* requests_ = nullptr;
};

TEST_P(FormBuildingTest, EachFormIsBuiltOnATurnOfItsOwnFromArtReadAhead) {
    const PrototypeModule& module = GetParam().module();
    const auto isRead = [](const Piece& piece) {
        const SkinItem* skin = EngineGlobal::skin_manager().getSkinFast(piece.skin);
        return skin && skin->isRead(piece.className);
    };
    // By form: whether its art was read before the turn that built it.
    std::map<std::string, bool> readAhead;
    int mostInATurn = 0;
    std::optional<bool> startedWithABuild;
    // Must be set before run, since the start-up screen's forms are already built during the
    // start.
    headless.aroundTurn = [&](const auto& turn) {
        const bool startedBefore = started();
        std::map<std::string, bool> read;
        // A form counts as read only if all its pieces are. With MainBg and PlayButton read but
        // Logo not, ":form:skin" becomes false and stays so.
        for (const Piece& piece : GetParam().pieces)
            read.try_emplace(piece.form, true).first->second &= isRead(piece);
        turn();
        int built = 0;
        for (const auto& [form, wasRead] : read) {
            // A form is counted in the first turn that ends with it present, and judged by what
            // was read before that turn, not by what the turn itself read.
            if (!readAhead.contains(form) && module.getFormByID(form)) {
                readAhead[form] = wasRead;
                ++built;
            }
        }
        mostInATurn = std::max(mostInATurn, built);
        // Set on the one turn in which the module goes from not started to started. Until then it
        // stays empty, which is what the wait below watches.
        if (!startedBefore && started()) startedWithABuild = built > 0;
    };
    std::set<std::string> forms;
    // A set, because a form may have several pieces: the start-up screen lists four pieces for two
    // forms.
    for (const Piece& piece : GetParam().pieces) forms.insert(piece.form);
    run();
    ASSERT_TRUE(advanceUntil([&] { return startedWithABuild.has_value(); }));
    EXPECT_THAT(readAhead, Each(Pair(_, true)));
    // Needed beside the check above, which an empty map would pass: each form must really have
    // been seen to appear.
    EXPECT_EQ(readAhead.size(), forms.size());
    EXPECT_EQ(mostInATurn, 1);
    // The action has to come on a turn that built no form, so its work is not added to that of a
    // build.
    EXPECT_THAT(startedWithABuild, Optional(false));
}

INSTANTIATE_TEST_SUITE_P(
    FormBuildingTest, FormBuildingTest,
    Values(Building{"StartUp",
                    [] { return std::cref<PrototypeModule>(EngineGlobal::module_preloader()); },
                    {{":form:challenge", SkinManager::FORMS_SKIN, "Form12"},
                     {":form:skin", SkinManager::PRELOADER_SKIN, "MainBg"},
                     {":form:skin", SkinManager::PRELOADER_SKIN, "Logo"},
                     {":form:skin", SkinManager::PRELOADER_SKIN, "PlayButton"}}},
           Building{"TemporaryScore",
                    [] { return std::cref<PrototypeModule>(EngineGlobal::module_submit_score()); },
                    {{":form:alert", SkinManager::FORMS_SKIN, "Form3"},
                     {":form:submit_score", SkinManager::FORMS_SKIN, "Form9"},
                     {":form:challenge", SkinManager::FORMS_SKIN, "Form12"}}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
