/*
 * Drives a headless host as a player would: stage points become device pixels, go in as input, and
 * `advance(0)` then lets the turn run before the test goes on. Waiting happens in virtual time,
 * and a wait in vain fails the test with an outline of the stage. `runThenRestart` plays an
 * earlier run in a forked child that shares its data folder with the test.
 */
#include "tests/support/headless_test.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "runtime/motion/schedule.h"

namespace support {

namespace {

rt::Point toDevice(rt::Point point) {
    return rt::stage().deviceMatrix().map(point);
}

}  // namespace

// `headless` refers into `host_`, which must therefore be declared, and so built, before it.
HeadlessTest::HeadlessTest() : host_(std::make_unique<host::HeadlessHost>()), headless(*host_) {}

void HeadlessTest::advanceFrames(int frames) {
    if (frames < 1) return;
    bool done = false;
    const rt::Subscription wait = rt::afterFrames(frames, [&] { done = true; });
    // The limit grows by a second per frame: 10 frames may take 70,000 ms.
    advanceUntil([&] { return done; }, PATIENCE + frames * 1000.0);
}

bool HeadlessTest::advanceUntil(const std::function<bool()>& done, double limit) {
    if (headless.advanceUntil(done, limit)) return true;
    ADD_FAILURE() << "Waited " << limit << " ms in vain. On the stage:\n" << describeTree(rt::stage());
    return false;
}

bool HeadlessTest::waitFor(std::string_view path, double limit) {
    // Adds the path to the failure that `advanceUntil` records.
    SCOPED_TRACE("waiting for " + std::string(path));
    return advanceUntil([&] { return find(path) != nullptr; }, limit);
}

void HeadlessTest::hover(rt::Point point) {
    headless.input().pointerMove(toDevice(point));
    advance(0);
}

void HeadlessTest::pointerDown(rt::Point point) {
    headless.input().pointerDown(toDevice(point));
    advance(0);
}

void HeadlessTest::pointerUp(rt::Point point) {
    headless.input().pointerUp(toDevice(point));
    advance(0);
}

void HeadlessTest::click(rt::Point point) {
    // The finger stays put even when the press changes the stage's scale.
    const rt::Point device = toDevice(point);
    pointerDown(point);
    headless.input().pointerUp(device);
    advance(0);
}

void HeadlessTest::rightClick(rt::Point point) {
    headless.input().openContextMenu(toDevice(point));
    advance(0);
}

void HeadlessTest::drag(rt::Point from, rt::Point to) {
    constexpr int STEPS = 4;
    pointerDown(from);
    for (int step = 1; step <= STEPS; ++step) {
        // From 0 to 100 the pointer stops at 25, 50, 75 and 100, with a frame after each, and is
        // released at the end point.
        hover(from + (to - from) * (1.0 * step / STEPS));
        advanceFrames();
    }
    pointerUp(to);
}

void HeadlessTest::type(std::string_view text) {
    headless.input().text(text);
    advance(0);
}

void HeadlessTest::press(rt::KeyStroke stroke) {
    headless.input().keyDown(stroke);
    advance(0);
    headless.input().keyUp(stroke);
    advance(0);
}

std::uint32_t HeadlessTest::pixelAt(rt::Point point) {
    const rt::Point device = toDevice(point);
    const auto probe = headless.graphics().createCanvas(1, 1);
    // Shifts the picture so that the wanted pixel lands on the canvas's only one. The casts drop
    // the fraction: 12.7 becomes pixel 12.
    probe->setTransform(rt::Matrix::translation(-static_cast<int>(device.x), -static_cast<int>(device.y)));
    probe->drawCanvas(headless.paint(), 1);
    const rt::Bytes pixel = probe->readPixels();
    return static_cast<std::uint32_t>(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
}

void HeadlessTest::screenshot(const std::string& name) {
    const char* folder = std::getenv("FERNQUILL_SCREENSHOTS");
    if (!folder) return;
    std::filesystem::create_directories(folder);
    headless.saveScreenshot(std::filesystem::path(folder) / (name + ".png"));
}

void HeadlessTest::runThenRestart(const std::function<void()>& phase) {
    headless.storage().useFolder(tempFolder() / "data");
    // Output still buffered at the fork would be in both processes and be printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        try {
            phase();
            // The host must be destroyed here, as `_exit` runs no destructors for it.
            host_.reset();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        std::fflush(nullptr);
        // Leaves without returning into the test runner, which would run the remaining tests in
        // the child too. The exit code carries the child's failures to the parent.
        _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(status, 0) << "The earlier run failed.";
}

}  // namespace support
