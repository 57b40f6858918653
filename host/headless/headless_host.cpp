/*
 * Drives the runtime on a virtual clock that `advanceUntil` moves from one due moment to the next.
 * Each turn grants a waiting full-screen wish, runs the due tasks, then advances the runtime. The
 * screen is made on the first `paint` and again after a resize.
 */
#include "host/headless/headless_host.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "host/native/files.h"
#include "host/native/native_codecs.h"

namespace host {

namespace {

rt::Facts installedFacts() {
    return {.installed = true,
            .version = "LNX 1.0",
            .language = "en",
            .serverString = "headless",
            .url = "app:/fernquill",
            .engineDigest = ""};
}

}  // namespace

HeadlessHost::HeadlessHost(const rt::Viewport& viewport, std::uint64_t seed)
    : seed_(seed), facts_(installedFacts()), runtime_(*this, viewport) {
    installNativeCodecs();
}

void HeadlessHost::playBrowser(const std::string& url, const std::string& pageUrl) {
    facts_.installed = false;
    facts_.url = url;
    page_.url = pageUrl;
}

void HeadlessHost::log(std::string_view line) {
    logLines.emplace_back(line);
    if (std::getenv("FERNQUILL_TRACE")) std::fprintf(stderr, "%9.0f  %s\n", now(), logLines.back().c_str());
}

std::optional<rt::Bytes> HeadlessHost::readPackagedFile(const std::string& path) {
    const auto found = packagedFiles.find(path);
    if (found == packagedFiles.end()) return std::nullopt;
    return rt::toBytes(found->second);
}

void HeadlessHost::resize(const rt::Viewport& viewport) {
    // The old canvas has the wrong size; the next `paint` makes another and repaints all of it.
    screen_.reset();
    runtime_.resize(viewport);
}

void HeadlessHost::advance(double milliseconds) {
    advanceUntil([] { return false; }, milliseconds);
}

bool HeadlessHost::advanceUntil(const std::function<bool()>& done, double limitMilliseconds) {
    const double end = now() + limitMilliseconds;
    while (true) {
        aroundTurn ? aroundTurn([this] { turn(); }) : turn();
        if (done()) return true;
        // Lies past the end, so that having nothing scheduled reads as nothing due in time.
        const double never = end + 1;
        const double next = std::min(runtime_.nextWake().value_or(never), tasks_.nextDue().value_or(never));
        // With a limit of 100 from time 0 and one task due at 30, turns run at 0, 30 and 100
        // before this returns false. With a limit of 0, turns repeat while something is still due
        // now.
        if (next > end && now() >= end) return false;
        tasks_.moveTo(std::min(next, end));
    }
}

void HeadlessHost::turn() {
    // The wish is cleared before the runtime hears of it, so one made in response waits for the
    // next turn.
    if (const auto wish = std::exchange(shell_.fullScreenWish, std::nullopt))
        runtime_.fullScreenChanged(*wish);
    tasks_.runDue();
    runtime_.advance();
    if (paintEveryTurn) paint();
}

const rt::Canvas& HeadlessHost::paint() {
    if (!screen_) {
        const rt::Viewport& viewport = rt::stage().viewport();
        screen_ = graphics_.createCanvas(viewport.width, viewport.height);
        runtime_.repaintAll();
    }
    if (!runtime_.paint(*screen_).empty()) ++paintedFrames_;
    return *screen_;
}

void HeadlessHost::saveScreenshot(const std::string& pngFile) {
    writeFile(pngFile, graphics_.encodePng(paint()));
}

}  // namespace host
