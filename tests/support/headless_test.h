#pragma once

#include <gmock/gmock.h>

#include <filesystem>

#include "host/headless/headless_host.h"
#include "runtime/text/text_field.h"
#include "tests/support/display_search.h"
#include "tests/support/temp_folder.h"

namespace support {

/// The base of every test that needs a running runtime. Input goes the whole way, from device pixels
/// through the hit test, so a covered or disabled button does not hear its click.
class HeadlessTest : public testing::Test {
protected:
    static constexpr double PATIENCE = 60'000;

    HeadlessTest();

    void advance(double milliseconds) { headless.advance(milliseconds); }
    void advanceFrames(int frames = 1);
    /// Fails the test, and gives false, when `done` does not come true in that much virtual time.
    bool advanceUntil(const std::function<bool()>& done, double limit = PATIENCE);
    /// Advances until `find` gives something.
    bool waitFor(std::string_view path, double limit = PATIENCE);

    /// The topmost visible object of that name; in "form.btn_ok" each name is a descendant of the one before.
    /// Null when there is none or it is no T.
    template <class T = rt::DisplayObject>
    static std::shared_ptr<T> find(std::string_view path, rt::DisplayObject& root = rt::stage()) {
        return std::dynamic_pointer_cast<T>(findVisible(root, path));
    }
    /// The same, but throws, which fails the test, instead of giving null.
    template <class T = rt::DisplayObject>
    static T& get(std::string_view path, rt::DisplayObject& root = rt::stage()) {
        if (const auto found = find<T>(path, root)) return *found;
        throwNotFound(root, path);
    }
    static std::vector<std::string> texts(const rt::DisplayObject& root = rt::stage()) {
        return visibleTexts(root);
    }

    /// Points are in stage coordinates. An object is aimed at where it takes the pointer, else at its centre.
    void hover(rt::Point point);
    void hover(const rt::DisplayObject& object) { hover(aimAt(object)); }
    void pointerDown(rt::Point point);
    void pointerUp(rt::Point point);
    void click(rt::Point point);
    void click(const rt::DisplayObject& object) { click(aimAt(object)); }
    void click(std::string_view path) { click(get(path)); }
    void rightClick(rt::Point point);
    /// Takes a few frames on the way.
    void drag(rt::Point from, rt::Point to);
    void type(std::string_view text);
    void press(rt::KeyStroke stroke);
    void press(rt::Key key) { press(rt::KeyStroke{key}); }

    /// What the screen shows at that stage point, as 0xRRGGBB.
    std::uint32_t pixelAt(rt::Point point);
    /// Writes NAME.png into the folder that FERNQUILL_SCREENSHOTS names, if it is set.
    void screenshot(const std::string& name);

    /// Goes with the test.
    const std::filesystem::path& tempFolder() { return temp_.path(); }
    /// Runs `phase` as an earlier run of the program: in a child process that exits in good order, over the
    /// data folder that this process then uses too. Its failures fail the test. Call it before starting
    /// anything here, as often as needed.
    void runThenRestart(const std::function<void()>& phase);

private:
    TempFolder temp_;
    std::unique_ptr<host::HeadlessHost> host_;

protected:
    host::HeadlessHost& headless;
};

}  // namespace support
