#pragma once

#include "api/api.h"
#include "engine/engine.h"
#include "engine/engine_global.h"
#include "engine/events/bus.h"
#include "tests/engine/scripted_portal.h"
#include "tests/support/headless_test.h"

namespace support {

/// The real facade and engine under an empty game, installed and with the packaged game settings.
class EngineTest : public HeadlessTest {
protected:
    static inline const std::string ASSETS = "https://assets.fernquill.example";

    struct Start {
        std::string site = "oxtavel";
        std::string partner{};
        bool multilanguage = true;
        bool playButton = true;
        bool debug = false;
        /// The key of an advert network.
        std::optional<std::string> ads{};
    };

    EngineTest();

    /// Before the start: becomes a game in a page of that host. The asset server has only the engine.
    void playBrowser(const std::string& host = "games.example");
    /// Before the start: the game settings are those `params`, with `beside` after the `settings` element.
    void useGameSettings(const std::string& params, const std::string& beside = "");

    /// Returns as soon as the engine has had its start command, which it takes over a few turns.
    void sendStart(const Start& options);
    /// Returns once the engine has taken its whole start, the last turn of which shows the start-up screen.
    void start(const Start& options);
    void start() { start(Start()); }
    /// Lets the start-up's documents and skins arrive, closes the start-up screen as its play button does,
    /// and waits for the top panel.
    void finishStartUp();
    /// Both, and then forgets the messages so far.
    void boot(const Start& options);
    void boot() { boot(Start()); }

    static rt::Value action(rt::List command) {
        return engine::EngineGlobal::engine().action(std::move(command));
    }
    static bool modal() { return engine::EngineGlobal::engine().modal(); }
    /// Raises the sign-in as a module does after the server's reply.
    static void signIn(const std::string& nickname, const std::string& sessionId = "session-1");

    /// The types of the messages that have reached the game since the last call.
    std::vector<std::string> takeMessages();
    /// The values of those of one type, which stay.
    rt::List valuesOf(std::string_view type) const;
    /// Goes on collecting the values of one event of the engine's bus.
    const rt::List& record(std::string_view type);
    std::string lastLink() const;

    std::vector<api::VerimondApiMessage> messages;
    /// The stage's first child.
    const std::shared_ptr<rt::Sprite> game = std::make_shared<rt::Sprite>();
    /// A `TestPortal` that is made later takes its place.
    ScriptedPortal server{headless.http()};
    rt::Subscriptions subscriptions;

private:
    std::map<std::string, rt::List, std::less<>> recorded_;
};

}  // namespace support
