#pragma once

#include <algorithm>

#include "api/actions.h"
#include "api/events.h"
#include "api/global.h"
#include "api/portal_engine.h"
#include "api/utils/number_crypto.h"
#include "game/model/services.h"
#include "runtime/data/class_registry.h"
#include "tests/player/player.h"
#include "tests/support/headless_test.h"

using support::Player;

/// Stands where the portal's engine would, and notes the scores, medals and links that reach it.
class NotingEngine final : public api::PortalEngine {
public:
    explicit NotingEngine(std::vector<std::string>& notes) : notes_(notes) {}

    rt::Value action(rt::List arguments) override {
        using Actions = api::VerimondApiActions;
        const std::string command = arguments[0].toString();
        // Start-up is finished within this very call: the modal form with value 0 goes out first,
        // then the event that the API is ready.
        if (command == Actions::INI) finishStartUp();
        if (command == Actions::NAVIGATE) notes_.push_back("link " + arguments[1].toString());
        if (command == Actions::UNLOCK_MEDAL) notes_.push_back(arguments[1].toString());
        if (command == Actions::SUBMIT_SCORE) noteScore("final ", arguments);
        if (command == Actions::SUBMIT_TEMPORARY_SCORE) noteScore("", arguments);
        return nullptr;
    }

    /// Tells the game, through the facade.
    static void raise(std::string_view event) {
        api::VerimondApiEvent sent(api::VerimondApiInternalEvent::ENGINE_SEND_MESSAGE);
        sent.message.emplace(event);
        api::VerimondApiGlobal::engine->dispatchEvent(sent);
    }

private:
    void finishStartUp() {
        api::VerimondApiEvent modal(api::VerimondApiInternalEvent::ENGINE_MODAL_FORM);
        modal.value = 0;
        dispatchEvent(modal);
        raise(api::VerimondApiEvent::API_INITIALISED);
    }

    void noteScore(const std::string& kind, const rt::List& arguments) {
        // A score of 271 becomes "fernquill-board-1 271", with "final " before it when it closes a
        // mode.
        notes_.push_back(kind + arguments[1].toString() + " " +
                         arguments[3].as<api::NumberCrypto>()->toString());
    }

    std::vector<std::string>& notes_;
};

class GameTest : public support::HeadlessTest {
protected:
    GameTest() {
        rt::registerClass<api::PortalEngine>(api::PortalEngine::CLASS_NAME,
                                             [this] { return std::make_shared<NotingEngine>(sent); });
    }

    // A test that expects warnings has to call complaints() itself, which takes them out before
    // this check.
    void TearDown() override { EXPECT_THAT(complaints(), testing::IsEmpty()); }

    /// Takes the warnings and errors out of the log.
    std::vector<std::string> complaints() {
        // The whole log is emptied, with the lines that are then filtered out, so a second call
        // reports only what came after the first.
        auto lines = std::exchange(headless.logLines, {});
        std::erase_if(
            lines, [](const auto& line) { return !line.starts_with("ERROR") && !line.starts_with("WARN"); });
        return lines;
    }

    /// How often a sound whose name begins so has been played.
    long played(std::string_view sound) {
        // A beginning covers numbered sounds too: "AssetSoundHit" counts AssetSoundHit1,
        // AssetSoundHit2 and AssetSoundHit3 together.
        return std::ranges::count_if(headless.audio().playedNames(),
                                     [&](const std::string& name) { return name.starts_with(sound); });
    }

    static std::string lookOf(std::string_view button) { return *get<rt::MovieClip>(button).currentLabel(); }

    Player player{headless};
    std::vector<std::string> sent;
};
