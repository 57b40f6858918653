/*
 * Boots the framework as a chain in which each loading stage registers its result under a
 * Framework key and subscribes the next stage to its outcome. The configuration leads to the
 * localization, then to the depositary, then to the configuration's lists, the reading ahead of
 * the first screen's art and the main class. Stages find earlier results in the registry rather
 * than through arguments, so their order matters. A configuration that fails ends the chain with a
 * report, while a localization that fails leaves the game to go on in English.
 */
#include "framework/core/core.h"

#include "api/api.h"
#include "api/localization.h"
#include "framework/core/debug_panel.h"
#include "framework/core/depositary/depositary.h"
#include "framework/core/message_kinds.h"
#include "framework/core/model/media/music.h"
#include "framework/core/model/media/sound.h"
#include "framework/core/model/screens_manager.h"
#include "framework/core/model/variables/variable_store.h"
#include "framework/core/structure/portal_entries.h"
#include "framework/core/structure/screens.h"
#include "framework/framework.h"
#include "framework/ini_params.h"
#include "framework/messages.h"
#include "runtime/data/settings.h"
#include "runtime/data/text.h"
#include "runtime/display/context_menu.h"
#include "runtime/display/stage.h"
#include "runtime/motion/schedule.h"
#include "runtime/platform/host.h"
#include "runtime/render/shown_frame.h"

namespace framework {
namespace {

using Framework = VerimondFramework;
using Document = VerimondFrameworkConfigurationsResource;

/// The engine's caption ends in its versions, in brackets; ours joins them.
void addVersionToContextMenu() {
    const auto menu = api::VerimondApi::context_menu();
    if (!menu || menu->customItems.empty()) return;
    std::string& caption = menu->customItems.back().caption;
    // A last item without the site's name is not the engine's caption, and cutting its last letter
    // would spoil it.
    if (caption.empty() || !rt::contains(caption, rt::settings().makerSiteName)) return;
    std::u32string letters = rt::toCodePoints(caption);
    // Drops the closing bracket: "Name (1.2)" becomes "Name (1.2", and the next line makes it
    // "Name (1.2 f.N)", where N is the framework's version.
    letters.pop_back();
    caption = rt::toUtf8(letters) + " f." + std::string(Framework::version) + ")";
}

void addContainer(std::string_view key) {
    const VerimondFrameworkIniParams& params = *Framework::ini_params();
    rt::Stage& stage = *Framework::stage();
    const auto container = std::make_shared<rt::Sprite>();
    container->setRotation(params.rotation());
    // A quarter turn clockwise sends the content's downward axis to the left of the origin, off
    // the stage; starting from the right edge brings it back into view.
    if (container->rotation() != 0) container->setX(stage.stageWidth());
    container->setScaleX(stage.stageHeight() / params.height());
    container->setScaleY(stage.stageWidth() / params.width());
    stage.addChild(container);
    Framework::setParam(key, container);
}

/// The screen layer shows what was on the screen until its first screen replaces it, behind a closed gate:
/// whatever showed before the game (the portal's start-up screen, say) has left the stage by now, and the
/// stage would stay bare while the game loads.
void keepShownFrame(rt::Sprite& container) {
    const auto frame = rt::shownFrame();
    if (!frame) return;
    // Undoes both the container's place on the stage and the stage's scaling to the device, so
    // that the picture lands pixel on pixel. On a device at twice the stage's scale, with nothing
    // else applied, the frame is drawn at 0.5 in the container and so at 0.5 * 2 = 1 on the
    // screen.
    frame->setMatrix((Framework::stage()->deviceMatrix() * container.stageMatrix()).inverted());
    container.addChild(frame);
}

/// Null, and reported, when the class cannot be created.
std::shared_ptr<Document> createDocument(std::string_view key, const std::string& className,
                                         void (*report)(Message, MessageArguments)) {
    try {
        auto document = VerimondFrameworkResource::create<Document>(className);
        // Later stages fetch the document from the registry and not from the returned pointer, so
        // it must be there before its outcome is heard.
        Framework::setParam(key, document);
        return document;
    } catch (const std::exception& failure) {
        report(Message::GameClassFailed, {className, failure.what()});
        return nullptr;
    }
}

void addWords(const rt::XmlElement& localization) {
    for (const rt::XmlElement& element : localization.child("words").children("word")) {
        api::VerimondApiMultilanguageWord word(element.attribute("id"));
        if (word.id.empty()) continue;
        for (std::string_view code : api::LanguageCodes::CODES)
            word.setText(code, element.child(rt::toLower(code)).text());
        api::VerimondApiLocalization::addWord(word);
    }
}

template <class List>
std::function<bool()> addList(std::string_view key, std::string_view element) {
    // The list is built when the step is taken, not when it is made, so its constructor finds what
    // earlier steps registered. The key and the element are held as views, so pass only literals
    // or other static text.
    return [key, element] {
        Framework::setParam(key,
                            std::make_shared<List>(Framework::config()->getConfiguration().child(element)));
        return true;
    };
}

/// Restoring or saving a variable is dear in a browser: the store is made a slice a turn, and registered once
/// all its variables are there.
std::function<bool()> addVariables() {
    // The store travels inside the step. buildInTurns() passes on the very step it has called, and
    // copies of it share the store, so each slice continues the last instead of starting over.
    return [store = std::shared_ptr<VerimondFrameworkVariables>()]() mutable {
        if (!store) {
            store = std::make_shared<VerimondFrameworkVariables>(
                Framework::config()->getConfiguration().child("variables"));
        }
        if (!store->createSome(rt::frameSlice())) return false;
        Framework::setParam(Framework::FRAMEWORK_VARIABLES, store);
        return true;
    };
}

}  // namespace

VerimondFrameworkCore& VerimondFrameworkCore::instance() {
    static VerimondFrameworkCore* core = nullptr;
    if (!core) {
        // The pointer is set before boot() runs, so a call to instance() made during the boot
        // returns this core and does not start a second one. Ownership goes to the registry's
        // shared pointer; this one owns nothing.
        core = new VerimondFrameworkCore;
        Framework::setParam(Framework::FRAMEWORK_CORE, std::shared_ptr<VerimondFrameworkCore>(core));
        core->boot();
    }
    return *core;
}

void VerimondFrameworkCore::run(const std::optional<std::string>& screenName) {
    VerimondFrameworkScreensManager::instance().run(screenName);
}

void VerimondFrameworkCore::boot() {
    if (!rt::installed()) {
        rt::trace(Framework::version);
        addVersionToContextMenu();
    }
    Framework::setParam(Framework::FRAMEWORK_MUSIC, rt::share(VerimondFrameworkMusic::instance()));
    Framework::setParam(Framework::FRAMEWORK_SOUND, rt::share(VerimondFrameworkSound::instance()));
    // A child added later is drawn above the earlier ones, so the gates cover the screens and the
    // kept frame, and the debug console, added after both containers, covers the gates.
    addContainer(Framework::FRAMEWORK_CONTAINER);
    keepShownFrame(*Framework::container());
    addContainer(Framework::FRAMEWORK_GATE_CONTAINER);
    // Must come before the configuration, whose class can fail at once and would then be reported
    // with nobody listening.
    startDiagnostics();
    loadConfiguration();
}

void VerimondFrameworkCore::startDiagnostics() {
    if (Framework::ini_params()->debug()) {
        return Framework::setParam(Framework::FRAMEWORK_DEBUG_PANEL,
                                   std::make_shared<VerimondFrameworkDebugPanel>());
    }
    for (const MessageKind& kind : MESSAGE_KINDS) {
        // The listener keeps a reference to its kind, which holds because the table of kinds lasts
        // as long as the program.
        subscriptions_ += addEventListener<VerimondFrameworkEvent>(
            kind.type, [&kind](const VerimondFrameworkEvent& event) { rt::trace(kind.line(event)); });
    }
}

void VerimondFrameworkCore::loadConfiguration() {
    const auto config = createDocument(Framework::FRAMEWORK_CONFIG,
                                       Framework::ini_params()->config().value_or(""), reportError);
    if (!config) return;
    // The listeners are added only after creation, so an outcome announced while the document was
    // still being created would be missed.
    subscriptions_ += config->addEventListener(rt::Event::COMPLETE, [this] { loadLocalization(); });
    subscriptions_ +=
        config->addEventListener(rt::Event::IO_ERROR, [] { reportError(Message::ConfigNotLoaded); });
}

void VerimondFrameworkCore::loadLocalization() {
    const auto words = createDocument(Framework::FRAMEWORK_LOCALIZATION,
                                      Framework::ini_params()->localization().value_or(""), reportWarning);
    if (!words) return loadDepositary();
    // Both outcomes lead on, since the game can do without its translations; loadDepositary()
    // tells them apart by whether there is a root element.
    for (std::string_view outcome : {rt::Event::COMPLETE, rt::Event::IO_ERROR}) {
        subscriptions_ += words->addEventListener(outcome, [this] { loadDepositary(); });
    }
}

void VerimondFrameworkCore::loadDepositary() {
    const Document* localization = Framework::localization();
    if (localization && localization->getConfiguration()) {
        addWords(localization->getConfiguration());
    } else {
        api::VerimondApiLocalization::setLanguages({std::string(api::LanguageCodes::ENG)});
    }
    const auto depositary =
        std::make_shared<VerimondFrameworkDepositary>(Framework::config()->getConfiguration());
    subscriptions_ += depositary->addEventListener(rt::Event::COMPLETE, [this] { startGame(); });
    Framework::setParam(Framework::FRAMEWORK_DEPOSITARY, depositary);
}

void VerimondFrameworkCore::startGame() {
    // Each list may use those before it: placeholders need the variables, screens their gates. Each is built
    // on a frame of its own, so that the screen keeps moving meanwhile.
    buildInTurns({
        addList<VerimondFrameworkMedalsStructureManager>(Framework::FRAMEWORK_MEDALS, "medals"),
        addList<VerimondFrameworkLeaderboardsStructureManager>(Framework::FRAMEWORK_LEADERBOARDS,
                                                               "leaderboards"),
        addVariables(),
        addList<VerimondFrameworkGatesStructureManager>(Framework::FRAMEWORK_GATES, "gates"),
        addList<VerimondFrameworkScreenStructureManager>(Framework::FRAMEWORK_SCREENS, "screens"),
        [this] {
            readFirstScreenThenStart();
            return true;
        },
    });
}

void VerimondFrameworkCore::readFirstScreenThenStart() {
    // Read on the spot, the first screen and its gate would hold up the frame that shows them.
    std::vector<std::string> art;
    const VerimondFrameworkScreenStructureManager* screens = Framework::screens();
    // Without a default screen the list stays empty, and the main class is created straight away.
    if (const auto* screen = screens ? screens->getDefaultScreen() : nullptr) {
        art.push_back(screen->view().depositary());
        if (screen->gate()) art.push_back(screen->gate()->depositary());
    }
    readThenStart(std::move(art));
}

void VerimondFrameworkCore::readThenStart(std::vector<std::string> art) {
    if (art.empty()) return createMainClass();
    // Names are taken from the back: with {screen, gate} the gate's art is read first, then the
    // screen's, and the empty list then creates the main class. A name that is not found counts as
    // read, so it cannot stall the start.
    std::string next = std::move(art.back());
    art.pop_back();
    subscriptions_ += Framework::depositary()->whenRead(std::move(next), [this, art = std::move(art)] {
        readThenStart(art);
        // An empty handle is enough, because the nested call keeps its own subscription in the
        // core.
        return rt::Subscription();
    });
}

void VerimondFrameworkCore::buildInTurns(std::vector<std::function<bool()>> steps) {
    if (steps.empty()) return;
    // An unfinished step stays at the front, so those behind it wait and the order holds. If the
    // variables need three slices, they take three turns and the gates are built on the fourth.
    // After the last step, one more turn finds the list empty and ends the chain.
    if (steps.front()()) steps.erase(steps.begin());
    subscriptions_ += Framework::delay([this, steps = std::move(steps)] { buildInTurns(steps); });
}

void VerimondFrameworkCore::createMainClass() {
    const std::string mainClass = Framework::ini_params()->main_class().value_or("");
    try {
        // Held in a member so that the game's object outlives this call. A shared pointer to void
        // still destroys the object by its real type.
        mainClass_ = rt::createClass<void>(mainClass);
    } catch (const std::exception& failure) {
        reportError(Message::GameClassFailed, {mainClass, failure.what()});
    }
}

}  // namespace framework
