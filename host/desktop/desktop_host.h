#pragma once

#include <chrono>

#include "host/cairo/cairo_graphics.h"
#include "host/desktop/desktop_shell.h"
#include "host/desktop/speaker.h"
#include "host/native/curl_http.h"
#include "host/native/file_storage.h"
#include "runtime/platform/module_loader.h"
#include "runtime/platform/page.h"
#include "runtime/runtime.h"

namespace host {

/// The installed program: a window with its `Runtime` running.
class DesktopHost final : public rt::Host, private rt::ModuleLoader {
public:
    /// `icon` is a PNG file. Throws `rt::Error` when there is no display.
    explicit DesktopHost(rt::ByteView icon);

    /// Until the window is closed, or SIGINT or SIGTERM arrives.
    void run();

    const rt::Facts& facts() const override { return facts_; }
    rt::Graphics& graphics() override { return graphics_; }
    rt::Audio& audio() override { return speaker_; }
    rt::Http& http() override { return http_; }
    rt::Storage& storage() override { return storage_; }
    rt::Page& page() override { return noPage_; }
    rt::Shell& shell() override { return shell_; }
    rt::ModuleLoader& modules() override { return *this; }
    double now() const override;
    double epochTime() const override;
    std::uint64_t randomSeed() override;
    void log(std::string_view line) override;
    std::optional<rt::Bytes> readPackagedFile(const std::string& path) override;

private:
    void unpack(rt::Bytes file, std::size_t maxSize,
                std::function<void(std::optional<rt::UnpackedModule>)> done) override;
    /// An installed program runs no code but its own.
    void load(rt::Bytes code, std::function<void(std::shared_ptr<rt::Object>)> done) override;

    void turn();
    void handle(const SDL_Event& event);
    void handleWindowEvent(Uint8 kind);
    void followWindow();
    void setShown(bool shown);
    /// In milliseconds; input ends the sleep early.
    int timeToSleep() const;

    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    Window window_;
    rt::Facts facts_;
    std::vector<std::function<void()>> posted_;
    CairoGraphics graphics_;
    Speaker speaker_;
    CurlHttp http_;
    FileStorage storage_;
    rt::Page noPage_;
    DesktopShell shell_{window_};
    std::shared_ptr<rt::Canvas> screen_;
    bool shown_ = true;
    bool fullScreen_ = false;
    bool quitting_ = false;
    rt::Runtime runtime_;
};

}  // namespace host
