/*
 * Brings the engine into the program and carries its events to the game. connect raises the cover
 * and leads to obtain, which asks the loader for the engine and goes on to attach it or to
 * continue without one. An attached engine is heard through three listeners: messages for the
 * game, requests for external content and the modal state, which works the cover. The
 * subscriptions are members, so they last as long as the bridge.
 */
#include "api/engine_bridge.h"

#include "api/actions.h"
#include "api/engine_loader.h"
#include "api/extended.h"
#include "api/global.h"
#include "api/localization.h"
#include "runtime/data/settings.h"
#include "runtime/data/web_address.h"
#include "runtime/display/movie_clip.h"
#include "runtime/motion/schedule.h"
#include "runtime/net/loader.h"
#include "runtime/platform/host.h"
#include "runtime/platform/module_loader.h"
#include "runtime/platform/page.h"

namespace api {
namespace {

using Internal = VerimondApiInternalEvent;

bool isTrusted(const std::string& url) {
    return rt::hasListedHost(url, rt::settings().trustedDomains);
}

// The content is put into its holder before the engine is told, so the engine receives a pair that
// is already joined.
void handOver(const rt::Value& name, const std::shared_ptr<rt::DisplayObject>& content,
              const std::shared_ptr<rt::MovieClip>& holder) {
    holder->addChild(content);
    VerimondApiExtended::action(
        {VerimondApiActions::INI_EXTERNAL_DISPLAY_OBJECT, name, content, holder, nullptr});
}

}  // namespace

void EngineBridge::connect() {
    cover_->setActive(true);
    // In a browser, not in the turn that starts the facade, which is long enough: on the next frame.
    if (rt::installed()) return obtain();
    // The subscription is kept in a member so that the wait outlives this call.
    askingForEngine_ = rt::afterFrames(1, [this] { obtain(); });
}

void EngineBridge::obtain() {
    // Nor in the one in which the engine arrives: the phrases are read on a frame while it comes.
    readingPhrases_ = rt::afterFramesAlone(1, [] { VerimondApiLocalization::read(); });
    // In an installed program the callback runs inside this call, so readingPhrases_ has to be set
    // before it; otherwise the end() below would come too early to cancel the reading.
    subscriptions_ += obtainEngine([this](const std::shared_ptr<PortalEngine>& engine) {
        readingPhrases_.end();
        if (engine) {
            attach(engine);
        } else {
            goOnWithoutEngine();
        }
    });
}

void EngineBridge::attach(const std::shared_ptr<PortalEngine>& engine) {
    // The engine is made known and its listeners are bound before INI_ENGINE_COMPLETED is raised
    // at the end, so whoever reacts to that event finds an engine that can already be used and
    // heard.
    VerimondApiGlobal::engine = engine;
    VerimondApiGlobal::stage->addChild(engine);
    subscriptions_ += engine->addEventListener<VerimondApiEvent>(
        Internal::ENGINE_SEND_MESSAGE, [](const VerimondApiEvent& event) {
            // Built anew, so that the error's text is in the facade's language.
            if (const auto& sent = event.message)
                VerimondApiExtended::raise(
                    VerimondApiMessage(sent->event(), sent->value(), sent->error_id()));
        });
    subscriptions_ += engine->addEventListener<VerimondApiEvent>(
        Internal::ENGINE_INI_EXTERNAL_DISPLAY_OBJECT,
        [this](const VerimondApiEvent& event) { loadExternalDisplayObject(event.value); });
    // A value of 1 raises the cover and 0 lifts it. attach itself doesn't lift the cover that
    // connect raised, so it stays until the engine reports that the modal state is over.
    subscriptions_ += engine->addEventListener<VerimondApiEvent>(
        Internal::ENGINE_MODAL_FORM,
        [this](const VerimondApiEvent& event) { cover_->setActive(event.value.looselyEquals(1)); });
    VerimondApiExtended::raise(VerimondApiMessage(Internal::INI_ENGINE_COMPLETED));
}

void EngineBridge::goOnWithoutEngine() {
    // The error goes out first, so the game learns why the engine is absent before it's told to
    // start.
    VerimondApiExtended::raise(
        VerimondApiMessage(VerimondApiEvent::ERROR, nullptr, ErrorId::ENGINE_NOT_LOADED));
    waitForApplication_ = rt::onFrame([this] {
        // Checked on each frame until the program itself has loaded. Only then does the game get
        // API_INITIALISED, the event it would otherwise wait for in vain, and the cover goes.
        if (!rt::host().applicationProgress().complete()) return;
        waitForApplication_.end();
        VerimondApiExtended::raise(
            VerimondApiMessage(VerimondApiEvent::API_INITIALISED, "application loaded w/o Verimond API"));
        cover_->setActive(false);
    });
}

void EngineBridge::loadExternalDisplayObject(const rt::Value& request) {
    const rt::Value& name = request["name"];
    const auto holder = std::make_shared<rt::MovieClip>();
    VerimondApiGlobal::stage->addChild(holder);
    const auto url = request["url"].optionalText();
    // With no address there's nothing to fetch, so the engine gets the empty holder at once.
    if (!url) return handOver(name, nullptr, holder);

    // What arrives runs as code, so any other address counts as a failed load.
    if (!isTrusted(*url)) return;
    rt::host().page().allowDomain(*rt::webHost(*url));
    // The same host test is applied to redirects, so a listed host can't lead the load to an
    // unlisted one. The captures own the name and the holder, since the request may be gone when
    // the reply comes.
    subscriptions_ += rt::load({.url = *url, .allowRedirect = isTrusted}, [name,
                                                                           holder](rt::HttpReply reply) {
        if (!reply.ok()) return;
        rt::host().modules().load(std::move(reply.body), [name, holder](std::shared_ptr<rt::Object> root) {
            // A module whose root can't be displayed is dropped, and the engine isn't told of it.
            if (const auto content = std::dynamic_pointer_cast<rt::DisplayObject>(root))
                handOver(name, content, holder);
        });
    });
}

}  // namespace api
