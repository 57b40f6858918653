/*
 * Builds the world that the engine's tests run in and takes the engine through its start in steps.
 * The constructor registers the engine, supplies the packaged settings and begins collecting the
 * game's messages; a test may then switch to a browser or to other settings, but only before it
 * starts. The start sends the command, waits for the modal state and closes the start-up screen,
 * and boot does all of this and clears the messages. Waiting means advancing the scripted turns
 * until a condition holds.
 */
#include "tests/engine/engine_test.h"

#include "api/global.h"
#include "api/localization.h"
#include "engine/modules/module_top_panel.h"
#include "engine/register.h"
#include "host/native/files.h"
#include "runtime/data/class_registry.h"
#include "runtime/data/compression.h"
#include "runtime/data/digest.h"

namespace support {
namespace {

using namespace api;
using Event = VerimondApiEvent;

constexpr std::string_view ENGINE_CODE = "the engine's module";

// Only these types are collected. A new message has to be added here, or tests that compare the
// exact list of messages will not notice it.
constexpr std::string_view MESSAGE_TYPES[] = {Event::API_INITIALISED,
                                              Event::LANGUAGE_ON_CHANGE,
                                              Event::MUSIC_ON_CHANGE,
                                              Event::SOUND_ON_CHANGE,
                                              Event::MEDALS_ON_CHANGE,
                                              Event::CURRENT_SET_ON_DATA,
                                              Event::CURRENT_LEVEL_ON_DATA,
                                              Event::CURRENT_AVATAR_ON_DATA,
                                              Event::MEDALS_ON_DATA,
                                              Event::SEND_AVATAR_DONE,
                                              Event::SEND_AVATAR_CANCELED,
                                              Event::SEND_SET_DONE,
                                              Event::SEND_SET_CANCELED,
                                              Event::SEND_GALLERY_DONE,
                                              Event::SEND_GALLERY_CANCELED,
                                              Event::SEND_LEVEL_DONE,
                                              Event::SEND_LEVEL_CANCELED,
                                              Event::RATE_LEVEL_DONE,
                                              Event::RATE_LEVEL_CANCELED,
                                              Event::SEND_SCORE_DONE,
                                              Event::SEND_SCORE_CANCELED,
                                              Event::VIEW_SCORE_DONE,
                                              Event::VIEW_MEDALS_DONE,
                                              Event::PAUSE_ON,
                                              Event::PAUSE_OFF,
                                              Event::ERROR};

}  // namespace

EngineTest::EngineTest() {
    engine::registerEngine();
    VerimondApiLocalization::setLanguages({"ENG", "ESP", "UKR", "RUS"});
    headless.packagedFiles["xml/default.xml"] = rt::asText(host::readFile(PACKAGED_SETTINGS).value());
    rt::stage().addChild(game);
    for (const std::string_view type : MESSAGE_TYPES) {
        subscriptions += VerimondApi::addEventListener(
            type, [this](const Event& event) { messages.push_back(*event.message); });
    }
}

void EngineTest::playBrowser(const std::string& host) {
    headless.playBrowser("https://" + host + "/fernquill/fernquill.wasm", "https://" + host + "/fernquill/");
    // The digest is taken over the unpacked code, while the reply below carries it compressed.
    // Both must come from the same text, or the engine that arrives will not fit the digest the
    // page was given.
    headless.editFacts().engineDigest = rt::sha256Hex(rt::asBytes(ENGINE_CODE));
    headless.http().reply(ASSETS + "/api/engine/engine.dat", rt::compress(rt::asBytes(ENGINE_CODE)));
    headless.modules().instantiate = [](const rt::Bytes& code) {
        // Any other code gives no engine, so a module that was fetched or unpacked wrongly cannot
        // pass as the real one.
        return rt::asText(code) == ENGINE_CODE ? rt::createClass<PortalEngine>("Engine") : nullptr;
    };
}

void EngineTest::useGameSettings(const std::string& params, const std::string& beside) {
    const std::string document = "<game><settings><set><hosts><host>*</host></hosts><params>" + params +
                                 "</params></set></settings>" + beside + "</game>";
    // The same document is put in the package and on the asset server, so a test gets its settings
    // whether it runs installed or in a browser.
    headless.packagedFiles["xml/default.xml"] = document;
    headless.http().reply(ASSETS + "/api/xml/games/", document);
}

void EngineTest::sendStart(const Start& options) {
    // Without an advert network the start gets null, not a map with an empty entry.
    const rt::Value other = options.ads ? rt::Value(rt::Map{{"ads", *options.ads}}) : nullptr;
    VerimondApi::ini(&rt::stage(), options.site, options.partner, "fernquill", options.multilanguage,
                     options.playButton, options.debug, other);
    // The engine may exist as soon as the call returns or only after some turns, as when its code
    // has to be fetched first.
    if (!VerimondApiGlobal::engine) advanceUntil([] { return VerimondApiGlobal::engine != nullptr; });
}

void EngineTest::start(const Start& options) {
    sendStart(options);
    if (!modal()) advanceUntil(modal);
}

void EngineTest::finishStartUp() {
    advanceFrames(10);
    // Raised only if the game has not yet been told that the engine is ready, so a start without a
    // play button, which may close its own screen, is not closed a second time.
    if (valuesOf(Event::API_INITIALISED).empty())
        engine::raiseClose(engine::EngineCloseEvent::PRELOADER_ON_RESULT);
    // The top panel that follows builds its form in turns of its own.
    advanceUntil(
        [] { return engine::EngineGlobal::module_top_panel().getFormByID(":form:profile") != nullptr; });
    advanceFrames(2);
}

void EngineTest::boot(const Start& options) {
    start(options);
    finishStartUp();
    // Lets a test compare exact message lists without the ones that belong to the start.
    messages.clear();
}

void EngineTest::signIn(const std::string& nickname, const std::string& sessionId) {
    engine::raiseEvent(
        engine::EngineEvent::USER_IS_LOGINED,
        rt::Map{{"user_session_id", sessionId}, {"user_profile", rt::Map{{"nickname", nickname}}}});
}

std::vector<std::string> EngineTest::takeMessages() {
    std::vector<std::string> types;
    // Takes the whole list away in one step, so the next call reports only what came after this
    // one.
    for (const VerimondApiMessage& message : std::exchange(messages, {})) types.push_back(message.event());
    return types;
}

rt::List EngineTest::valuesOf(std::string_view type) const {
    rt::List values;
    for (const VerimondApiMessage& message : messages) {
        if (message.event() == type) values.push_back(message.value());
    }
    return values;
}

const rt::List& EngineTest::record(std::string_view type) {
    // References into a map stay valid when other entries are added, so the listener and the
    // caller can both keep this one while further types are recorded. Record a type once per test:
    // a second call adds another listener to the same list, and each value would then appear
    // twice.
    rt::List& values = recorded_[std::string(type)];
    subscriptions += engine::onEvent(type, [&values](const rt::Value& value) { values.push_back(value); });
    return values;
}

std::string EngineTest::lastLink() const {
    const auto& links = headless.shell().links;
    // Before any link has been opened there is no last one, and the result is empty.
    return links.empty() ? "" : links.back().url;
}

}  // namespace support
