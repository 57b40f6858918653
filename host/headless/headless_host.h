#pragma once

#include <functional>
#include <map>

#include "host/headless/headless_graphics.h"
#include "host/headless/recording_audio.h"
#include "host/headless/recording_shell.h"
#include "host/headless/scripted_http.h"
#include "host/headless/scripted_modules.h"
#include "host/headless/scripted_page.h"
#include "host/headless/scripted_storage.h"
#include "host/headless/task_queue.h"
#include "runtime/runtime.h"

namespace host {

/// A host without a window, on a virtual clock: the same input always gives the same run. It starts as an
/// installed program, with its `Runtime` running.
class HeadlessHost final : public rt::Host {
public:
    explicit HeadlessHost(const rt::Viewport& viewport = {}, std::uint64_t seed = 1);

    /// Becomes an application at `url` inside the page at `pageUrl`.
    void playBrowser(const std::string& url = "https://games.example/fernquill/fernquill.wasm",
                     const std::string& pageUrl = "https://games.example/fernquill/");
    rt::Facts& editFacts() { return facts_; }

    const rt::Facts& facts() const override { return facts_; }
    HeadlessGraphics& graphics() override { return graphics_; }
    RecordingAudio& audio() override { return audio_; }
    ScriptedHttp& http() override { return http_; }
    ScriptedStorage& storage() override { return storage_; }
    ScriptedPage& page() override { return page_; }
    RecordingShell& shell() override { return shell_; }
    ScriptedModules& modules() override { return modules_; }
    double now() const override { return tasks_.now(); }
    /// Each look at it counts as a step of work, so that work is sliced alike on a machine of any speed and
    /// under the sanitizers.
    double workTime() override { return worked_ += workStep; }
    double epochTime() const override { return startTime + now(); }
    std::uint64_t randomSeed() override { return seed_; }
    void log(std::string_view line) override;
    rt::LoadProgress applicationProgress() const override { return progress; }
    std::optional<rt::Bytes> readPackagedFile(const std::string& path) override;

    rt::Runtime& runtime() { return runtime_; }
    /// In device pixels. Follow with `advance(0)`, as a real loop would.
    rt::Input& input() { return runtime_.input(); }
    void resize(const rt::Viewport& viewport);

    /// Runs everything that falls due in that time; with 0, what is due now.
    void advance(double milliseconds);
    /// The same, but stops as soon as `done` holds. False when it never did.
    bool advanceUntil(const std::function<bool()>& done, double limitMilliseconds);

    /// The screen, brought up to date.
    const rt::Canvas& paint();
    /// How often `paint` found something changed.
    int paintedFrames() const { return paintedFrames_; }
    /// Throws `rt::Error` when the file cannot be written.
    void saveScreenshot(const std::string& pngFile);

    /// A real host paints on every turn. It is off here because most tests never look.
    bool paintEveryTurn = false;
    /// What each look at the work clock counts, in milliseconds. More plays a slower machine, which gets
    /// fewer steps of work that can wait done in a frame's share.
    double workStep = 0.01;
    /// When set, it is handed each turn to run, so that it can time it.
    std::function<void(const std::function<void()>& turn)> aroundTurn;
    /// The epoch time at which the virtual clock started.
    double startTime = 1'700'000'000'000;
    rt::LoadProgress progress;
    /// By relative path.
    std::map<std::string, std::string> packagedFiles;
    /// Also printed when FERNQUILL_TRACE is set.
    std::vector<std::string> logLines;

private:
    void turn();

    std::uint64_t seed_;
    rt::Facts facts_;
    double worked_ = 0;
    TaskQueue tasks_;
    HeadlessGraphics graphics_{tasks_};
    RecordingAudio audio_{tasks_};
    ScriptedHttp http_{tasks_};
    ScriptedStorage storage_;
    ScriptedPage page_;
    RecordingShell shell_;
    ScriptedModules modules_{tasks_};
    std::shared_ptr<rt::Canvas> screen_;
    int paintedFrames_ = 0;
    rt::Runtime runtime_;
};

}  // namespace host
