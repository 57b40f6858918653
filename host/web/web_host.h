#pragma once

#include "host/web/web_graphics.h"
#include "host/web/web_services.h"
#include "runtime/runtime.h"

namespace host {

/// The program in a web page, with its `Runtime` running. The browser owns the loop, so it lives for good.
class WebHost final : public rt::Host {
public:
    explicit WebHost(std::string engineDigest);

    const rt::Facts& facts() const override { return facts_; }
    rt::Graphics& graphics() override { return graphics_; }
    rt::Audio& audio() override { return audio_; }
    rt::Http& http() override { return http_; }
    rt::Storage& storage() override { return storage_; }
    rt::Page& page() override { return page_; }
    rt::Shell& shell() override { return shell_; }
    rt::ModuleLoader& modules() override { return modules_; }
    double now() const override;
    double epochTime() const override;
    std::uint64_t randomSeed() override;
    void log(std::string_view line) override;
    std::optional<rt::Bytes> readPackagedFile(const std::string& /*path*/) override { return std::nullopt; }

private:
    void listenToInput();
    void fit(int width, int height);
    void resize(int width, int height);
    void frame();
    void finishTurn();

    double start_;
    rt::Facts facts_;
    WebGraphics graphics_;
    WebAudio audio_;
    WebHttp http_;
    WebStorage storage_;
    WebPage page_;
    WebShell shell_;
    WebModules modules_;
    std::optional<WebCanvas> screen_;
    /// Only a turn that the page woke for paints; any other message asks for one.
    bool inFrame_ = false;
    rt::Runtime runtime_;
};

}  // namespace host
