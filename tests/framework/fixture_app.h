#pragma once

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "api/api.h"
#include "framework/core/model/screen_model.h"
#include "framework/core/model/variables/variable_store.h"
#include "framework/framework.h"
#include "tests/api/fake_engine.h"
#include "tests/support/headless_test.h"

namespace support {

/// A command word and its parameters.
using Command = std::vector<std::string>;

std::string tag(const std::string& name, const std::string& content);
std::string actions(const std::vector<Command>& list);

/// A small application (tests/framework/fixture) that a test may alter before it boots.
class FixtureApp : public HeadlessTest {
protected:
    FixtureApp();

    /// Starts the application and lets it come to rest.
    void boot();
    /// The same with a stand-in engine, whose start-up screen the player leaves at once.
    void bootWithEngine();
    /// Declares a screen without a gate over the fixture's view.
    void addScreen(const std::string& name, const std::string& components = {}, const std::string& rest = {});
    /// Runs a screen, lets it come to rest and forgets what was logged before.
    void show(const std::string& screen);
    /// Has the screen on show run the actions.
    static void perform(const std::vector<Command>& list);

    std::string configuration() const;
    static framework::VerimondFrameworkVariable& variable(std::string_view name);
    static framework::VerimondFrameworkScreenModel& model();
    static rt::MovieClip& clip(std::string_view path) { return get<rt::MovieClip>(path); }

    /// Each gives what is new since its last call. Notes come from the word "note" and from the fixture's
    /// model; complaints are the log's warnings and errors.
    static std::vector<std::string> takeNotes();
    std::vector<std::string> takeComplaints();

    /// The start-up parameters by name.
    std::map<std::string, std::string> ini;
    std::string config;
    std::string localization;
    std::string library;
    std::string screens;
    std::string gateFrames;
    std::shared_ptr<FakeEngine> engine;

private:
    void start();

    std::string embeddedConfig_;
};

}  // namespace support
