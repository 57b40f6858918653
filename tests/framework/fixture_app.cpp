/*
 * Builds a small game from embedded files and runs it in the headless runtime, for the framework
 * tests to change and inspect. The constructor fills in default parameters and texts and registers
 * the game's classes by name. Starting points global views at those texts and adds a preloader,
 * from which the framework creates the classes. The models and commands write to a global list of
 * notes, and the take functions hand over that list or the log's complaints and leave it empty.
 */
#include "tests/framework/fixture_app.h"

#include <utility>

#include "embedded/fixture_app.h"
#include "framework/classes.h"
#include "framework/core/depositary/depositary.h"
#include "framework/core/loader/external_preloader.h"
#include "framework/core/model/control_model.h"
#include "runtime/data/bundle.h"
#include "runtime/data/text.h"

using namespace framework;

namespace support {
namespace {

std::vector<std::string> notes;
// The framework creates the classes below by name, so their data reaches them through these
// globals. The views own nothing: the strings behind them must stay alive and unchanged while the
// game runs.
rt::ByteView configBytes, localizationBytes, libraryBytes;

struct Config : VerimondFrameworkConfigurationsResource {
    Config() : VerimondFrameworkConfigurationsResource("config", configBytes, "config.xml") {}
};

struct Words : VerimondFrameworkConfigurationsResource {
    Words() : VerimondFrameworkConfigurationsResource("words", localizationBytes, "words.xml") {}
};

// Keeps the name and items it is given but swaps the bytes for the fixture's, so that a test can
// replace the library by changing a string.
struct Library : VerimondFrameworkGraphicsResource {
    Library(std::string name, rt::ByteView, const std::string&, rt::XmlElement items)
        : VerimondFrameworkGraphicsResource(std::move(name), libraryBytes, "library", std::move(items)) {}
};

struct Model : VerimondFrameworkScreenModel {
    Model(const VerimondFrameworkScreenStructure& screen, std::shared_ptr<rt::Sprite> view)
        : VerimondFrameworkScreenModel(screen, std::move(view)) {
        addOperation("join", [](const Arguments& arguments) { notes.push_back(rt::join(arguments, "+")); });
        addOperation("later", [this] {
            delay([] { notes.emplace_back("delay"); }, 3);
            tween(*_spriteView, {.x = 5, .time = 0.2, .onComplete = [] { notes.emplace_back("tween"); }});
        });
    }

    void iniModel() override { notes.push_back("built " + screen().name()); }
    void runModel() override { notes.push_back("ran " + screen().name()); }
};

struct Commands : VerimondFrameworkAbstractScreenCommands {
    bool externalAction(const std::string& word, const VerimondFrameworkActionStructure& action,
                        VerimondFrameworkAbstractScreenModel*, rt::Sprite*,
                        const VerimondFrameworkScreenStructure*) override {
        if (word == "note") notes.push_back(action.params().getParamByIndex(0)->param());
        // Only note is handled here. False for any other word, such as dance, leads to the warning
        // that the command was not found.
        return word == "note";
    }
};

struct Main {
    Main() { VerimondFramework::run(); }
};

std::string fixtureFile(const std::string& name) {
    return std::string(rt::asText(rt::readBundle(embedded::fixture_app()).at(name)));
}

// Writes one bundle entry as name, size in bytes and content: an entry a holding xyz becomes a, 3
// and xyz, with a line break after the first two. The size tells where an entry ends, so entries
// can simply be joined.
std::string bundled(const std::string& name, const std::string& content) {
    return name + "\n" + std::to_string(content.size()) + "\n" + content;
}

}  // namespace

// The content is not escaped, which lets calls nest.
std::string tag(const std::string& name, const std::string& content) {
    return "<" + name + ">" + content + "</" + name + ">";
}

std::string actions(const std::vector<Command>& list) {
    std::string xml;
    for (const Command& action : list) {
        std::string params;
        // Starts at 1 because entry 0 is the action's name, so a Command needs at least that one
        // entry.
        for (std::size_t i = 1; i < action.size(); ++i) params += tag("param", action[i]);
        xml += tag("action", tag("name", action[0]) + tag("params", params));
    }
    return tag("actions", xml);
}

FixtureApp::FixtureApp()
    : ini{{"name", "fixture"},
          {"portal", "oxtavel"},
          {"languages", "['ENG', 'RUS']"},
          {"config", "fixture.Config"},
          {"localization", "fixture.Words"},
          {"main_class", "fixture.Main"},
          {"frame_rate", "31"},
          {"sound_volume", "0.5"},
          {"width", "640"},
          {"height", "480"}},
      config(fixtureFile("config.xml")),
      localization(fixtureFile("localization.xml")),
      library(bundled("art.svg", fixtureFile("art.svg")) + bundled("Beep.mp3", fixtureFile("silence.mp3")) +
              bundled("Tune.mp3", fixtureFile("silence.mp3"))) {
    registerResource<Config>("fixture.Config");
    registerResource<Words>("fixture.Words");
    registerResource<Library>("fixture.Library");
    registerScreenModel<Model>("fixture.Model");
    registerScreenCommands<Commands>("fixture.Commands");
    registerMainClass<Main>("fixture.Main");
}

void FixtureApp::start() {
    // Kept in a member because configBytes only points into it; a local string would be gone once
    // this method returns.
    embeddedConfig_ = configuration();
    configBytes = rt::asBytes(embeddedConfig_);
    localizationBytes = rt::asBytes(localization);
    libraryBytes = rt::asBytes(library);
    std::string params;
    // Only debug is marked with a type, since its untyped text would read as false.
    for (const auto& [name, text] : ini)
        params += "<" + name + (name == "debug" ? " type='Boolean'>" : ">") + text + "</" + name + ">";
    rt::stage().addChild(std::make_shared<VerimondFrameworkExternalPreloader>(
        rt::asBytes(tag("ini_params", params)), &rt::stage()));
    // The preloader starts the facade on the next frame.
    advanceFrames();
}

void FixtureApp::boot() {
    start();
    advance(2000);
}

void FixtureApp::bootWithEngine() {
    engine = FakeEngine::install();
    start();
    // The framework waits for the engine, so this has to come before the time allowed for booting.
    engine->finishStart();
    advance(2000);
    takeNotes();
}

void FixtureApp::addScreen(const std::string& name, const std::string& components, const std::string& rest) {
    // Has an effect only before the start, which copies these screens into the configuration.
    screens += tag("screen", tag("name", name) + tag("commands", "fixture.Commands") +
                                 tag("view", tag("depository", "View") + components) + rest);
}

void FixtureApp::show(const std::string& screen) {
    // Old notes go first, so that those written while the screen opens are left for the test. Log
    // lines from the opening are dropped at the end.
    takeNotes();
    VerimondFramework::run(screen);
    advance(1000);
    headless.logLines.clear();
}

void FixtureApp::perform(const std::vector<Command>& list) {
    std::make_shared<ActionList>(rt::parseXml(actions(list)))->raise();
}

std::string FixtureApp::configuration() const {
    // FRAMES is replaced after the screens are in, so that word inside a screen's text would be
    // replaced too.
    return rt::replaceAll(rt::replaceAll(config, "SCREENS", screens), "FRAMES", gateFrames);
}

VerimondFrameworkVariable& FixtureApp::variable(std::string_view name) {
    // The variables must be built and the name must exist, as the result is used without a check.
    return *VerimondFramework::variables()->getVariableByName(name);
}

VerimondFrameworkScreenModel& FixtureApp::model() {
    return *VerimondFrameworkScreenControlModel::instance().current_screen_model();
}

std::vector<std::string> FixtureApp::takeNotes() {
    return std::exchange(notes, {});
}

std::vector<std::string> FixtureApp::takeComplaints() {
    // Takes the whole log, so INFO lines are lost as well and have to be checked beforehand.
    auto lines = std::exchange(headless.logLines, {});
    std::erase_if(lines, [](const std::string& line) {
        return !line.starts_with("ERROR") && !line.starts_with("WARNING");
    });
    return lines;
}

}  // namespace support
