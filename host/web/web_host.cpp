/*
 * Runs the program in a page by answering the page's messages. The constructor asks for the
 * browser's facts, subscribes to events and fits the runtime to the screen. After that, a message
 * goes to its handler and then to `finishTurn`. A frame or a resize advances the runtime and is
 * painted in the same turn, while other messages just ask the page for a frame; the flag
 * `inFrame_` tells the two apart.
 */
#include "host/web/web_host.h"

#include <emscripten.h>

#include <cstring>
#include <utility>

#include "host/fitting_viewport.h"
#include "host/web/bridge.h"
#include "runtime/data/codecs.h"
#include "runtime/store/store.h"

namespace host {

namespace {

rt::Facts browserFacts(std::string engineDigest) {
    const rt::Value browser = js::call("facts");
    return {.installed = false,
            .version = browser["platform"].textOr() + " " FERNQUILL_VERSION,
            .language = browser["language"].textOr(),
            // Nothing of the browser goes in: its updates would lose the player's progress.
            .serverString = "fernquill-web",
            .url = browser["url"].textOr(),
            .engineDigest = std::move(engineDigest)};
}

}  // namespace

// Members are built in the order of their declaration, so `runtime_`, declared last, finds the
// services it reaches through `*this` ready.
WebHost::WebHost(std::string engineDigest)
    : start_(emscripten_get_now()), facts_(browserFacts(std::move(engineDigest))), runtime_(*this, {}) {
    // The handlers capture the host and are not removed, so it has to outlive the messages.
    listenToInput();
    js::listen("resize", [this](const rt::Value& size) { resize(size[0].toInt(), size[1].toInt()); });
    js::listen("fullScreen", [this](const rt::Value& on) { runtime_.fullScreenChanged(on[0].toBoolean()); });
    js::listen("frame", [this](const rt::Value&) { frame(); });
    js::listen("visible", [this](const rt::Value& on) { runtime_.setActive(on[0].toBoolean()); });
    js::listen("leave", [](const rt::Value&) { rt::Store::flushAll(); });
    js::afterEachMessage([this] { finishTurn(); });

    // The first frame comes on a turn of its own, for starting is long enough in a browser; the page's
    // loading screen shows until the program has drawn.
    const rt::Value size = js::call("screenSize");
    fit(size[0].toInt(), size[1].toInt());
}

void WebHost::listenToInput() {
    rt::Input& input = runtime_.input();
    const auto onPoint = [&input](const char* event, void (rt::Input::*report)(rt::Point)) {
        js::listen(event, [&input, report](const rt::Value& at) {
            (input.*report)({at[0].toNumber(), at[1].toNumber()});
        });
    };
    // The message holds the key's number and two flags, in the order of the fields of
    // `rt::KeyStroke`. The number is cast unchecked, so the script must use the values of
    // `rt::Key`.
    const auto onKey = [&input](const char* event, void (rt::Input::*report)(rt::KeyStroke)) {
        js::listen(event, [&input, report](const rt::Value& key) {
            (input.*report)({static_cast<rt::Key>(key[0].toInt()), key[1].toBoolean(), key[2].toBoolean()});
        });
    };
    onPoint("pointerMove", &rt::Input::pointerMove);
    onPoint("pointerDown", &rt::Input::pointerDown);
    onPoint("pointerUp", &rt::Input::pointerUp);
    onPoint("contextMenu", &rt::Input::openContextMenu);
    onKey("keyDown", &rt::Input::keyDown);
    onKey("keyUp", &rt::Input::keyUp);
    js::listen("pointerLeave", [&input](const rt::Value&) { input.pointerLeave(); });
    js::listen("pointerCancel", [&input](const rt::Value&) { input.pointerCancel(); });
    js::listen("text", [&input](const rt::Value& text) { input.text(text[0].textOr()); });
}

void WebHost::fit(int width, int height) {
    // Replacing the old object leaves the element alone, as the destructor does not release the
    // screen.
    screen_.emplace(WebCanvas::SCREEN, width, height);
    runtime_.resize(fittingViewport(width, height));
}

void WebHost::resize(int width, int height) {
    fit(width, height);
    // Sizing the element has wiped it, so it cannot wait for the next frame.
    frame();
}

void WebHost::frame() {
    inFrame_ = true;
    runtime_.advance();
}

void WebHost::finishTurn() {
    // Reads and clears the flag in one step, so the next message does not count as a frame by
    // default.
    if (!std::exchange(inFrame_, false)) {
        // The handler may have changed something, so a frame is wanted without delay.
        js::call("wakeIn", {0});
    } else {
        // Wake times are on the clock of `now`: one at 5000, with the clock at 4984, asks for 16
        // milliseconds. With nothing due, no wake is asked for.
        if (const auto wake = runtime_.nextWake()) js::call("wakeIn", {*wake - now(), runtime_.animating()});
        runtime_.paint(*screen_);
    }
    graphics_.settle();
}

double WebHost::now() const {
    return emscripten_get_now() - start_;
}

double WebHost::epochTime() const {
    return js::call("epochTime").toNumber();
}

std::uint64_t WebHost::randomSeed() {
    std::uint64_t seed = 0;
    // Needs the codecs installed, which `start` in main.cpp does before it makes the host. The
    // returned bytes live until the statement ends, long enough for the copy.
    std::memcpy(&seed, rt::codecs().secureRandomBytes(sizeof seed).data(), sizeof seed);
    return seed;
}

void WebHost::log(std::string_view line) {
    js::call("log", {line});
}

}  // namespace host
