/*
 * Drives the program from one loop: a turn takes the waiting input, looks after transfers, runs
 * posted tasks, advances the runtime and paints, and then the loop sleeps until something is due.
 * Answers to `unpack` and `load` go through `posted_`, so a callback does not run inside the call
 * that asked for it. That queue has no lock, so posting belongs on the loop's thread.
 */
#include "host/desktop/desktop_host.h"

#include <cmath>
#include <cstdio>
#include <random>
#include <utility>

#include "host/desktop/folders.h"
#include "host/desktop/sdl_input.h"
#include "host/native/files.h"

namespace host {

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

/// SDL cannot wait on sockets, so transfers are looked after this often while there are any.
constexpr double HTTP_POLL_INTERVAL = 8;
constexpr double LONGEST_SLEEP = 60'000;

// SDL ends its list with an entry whose language is null, so an empty list gives "en" too, as does
// a three-letter code such as "fil".
std::string systemLanguage() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    const std::string language = locales && locales->language ? locales->language : "";
    return language.size() == 2 ? language : "en";
}

}  // namespace

// Members are built in the order of the class, not of this list: the window must exist before its
// viewport is read, and `posted_` before the graphics can post to it. The runtime comes last, and
// so is destroyed first, while all that it reaches through the host still lives.
DesktopHost::DesktopHost(rt::ByteView icon)
    : facts_{.installed = true,
             .version = "LNX " FERNQUILL_VERSION,
             .language = systemLanguage(),
             .serverString = "fernquill-desktop",
             .url = "app:/fernquill",
             .engineDigest = ""},
      graphics_([this](std::function<void()> task) { posted_.push_back(std::move(task)); }),
      storage_(dataFolder()),
      runtime_(*this, window_.viewport()) {
    graphics_.decodeImage({icon.begin(), icon.end()}, [this](const std::shared_ptr<rt::Canvas>& picture) {
        if (picture) window_.setIcon(*picture);
    });
}

// A steady clock, so setting the system time cannot disturb the wake times that `timeToSleep`
// compares with it.
double DesktopHost::now() const {
    return Milliseconds(std::chrono::steady_clock::now() - start_).count();
}

double DesktopHost::epochTime() const {
    return std::floor(Milliseconds(std::chrono::system_clock::now().time_since_epoch()).count());
}

// The distribution joins several draws where the device gives fewer than 64 bits at once.
std::uint64_t DesktopHost::randomSeed() {
    std::random_device device;
    return std::uniform_int_distribution<std::uint64_t>()(device);
}

void DesktopHost::log(std::string_view line) {
    // The length is passed along because a view need not end in a null character.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

std::optional<rt::Bytes> DesktopHost::readPackagedFile(const std::string& path) {
    // The first folder that has the file wins, so one beside the program hides an installed one.
    for (const std::filesystem::path& folder : packageFolders()) {
        if (auto content = readFile(folder / path)) return content;
    }
    return std::nullopt;
}

void DesktopHost::unpack(rt::Bytes file, std::size_t maxSize,
                         std::function<void(std::optional<rt::UnpackedModule>)> done) {
    posted_.emplace_back(
        [file = std::move(file), maxSize, done = std::move(done)] { done(rt::unpackNow(file, maxSize)); });
}

void DesktopHost::load(rt::Bytes /*code*/, std::function<void(std::shared_ptr<rt::Object>)> done) {
    posted_.emplace_back([done = std::move(done)] { done(nullptr); });
}

void DesktopHost::run() {
    while (!quitting_) {
        try {
            turn();
        } catch (const std::exception& error) {
            // One failed handler must not cost the player the level.
            log(std::string("Unexpected failure: ") + error.what());
        }
        // With a null event SDL leaves what arrived in the queue, for `turn` to poll. The wait
        // stands outside the `try`, so a turn that fails over and over still sleeps between
        // attempts as `timeToSleep` allows.
        if (!quitting_) SDL_WaitEventTimeout(nullptr, timeToSleep());
    }
}

void DesktopHost::turn() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    if (http_.pending()) http_.poll();
    // The queue is swapped out first, because a task may post another, which would upset a loop
    // over the same vector. The new task runs in the next turn.
    for (const auto& task : std::exchange(posted_, {})) task();
    runtime_.advance();
    // Must come before painting: it creates the first canvas and replaces one that no longer fits
    // the window.
    followWindow();
    if (shown_) window_.present(*screen_, runtime_.paint(*screen_));
}

void DesktopHost::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) quitting_ = true;
    if (event.type == SDL_WINDOWEVENT) handleWindowEvent(event.window.event);
    reportInput(event, window_, runtime_.input());
}

void DesktopHost::handleWindowEvent(Uint8 kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: followWindow(); [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED: return runtime_.repaintAll();
        case SDL_WINDOWEVENT_LEAVE: return runtime_.input().pointerLeave();
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return setShown(false);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return setShown(true);
        default: return;
    }
}

void DesktopHost::followWindow() {
    // Both flags are booleans, so when they differ, flipping the stored one makes it match the
    // window.
    if (fullScreen_ != window_.fullScreen()) runtime_.fullScreenChanged(fullScreen_ = !fullScreen_);
    const rt::Viewport viewport = window_.viewport();
    if (screen_ && viewport == rt::stage().viewport()) return;
    screen_ = graphics_.createCanvas(viewport.width, viewport.height);
    runtime_.resize(viewport);
}

void DesktopHost::setShown(bool shown) {
    // Minimizing and hiding may both be reported; the second changes nothing.
    if (std::exchange(shown_, shown) == shown) return;
    // A hidden window must not drain the battery.
    shown ? speaker_.open() : speaker_.close();
    runtime_.setActive(shown);
}

// With a wake due in 10.2 ms this gives 11, or 8 while transfers are pending. Rounding up avoids
// waking just too early and spinning; a wake already past gives 0.
int DesktopHost::timeToSleep() const {
    if (!posted_.empty()) return 0;
    const double longest = http_.pending() ? HTTP_POLL_INTERVAL : LONGEST_SLEEP;
    const std::optional<double> wake = runtime_.nextWake();
    return static_cast<int>(std::ceil(wake ? std::clamp(*wake - now(), 0.0, longest) : longest));
}

}  // namespace host
