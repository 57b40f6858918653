#pragma once

#include <optional>
#include <set>

#include "runtime/events/subscription.h"
#include "runtime/platform/audio.h"
#include "runtime/platform/http.h"
#include "runtime/platform/module_loader.h"
#include "runtime/platform/page.h"
#include "runtime/platform/shell.h"
#include "runtime/platform/storage.h"

// The program's ends of the services in js/.
namespace host {

class WebAudio final : public rt::Audio {
public:
    Voice play(std::shared_ptr<const rt::Samples> samples, double startMilliseconds, int repeats,
               rt::SoundTransform transform) override;
    void setTransform(Voice voice, rt::SoundTransform transform) override;
    void stop(Voice voice) override;

private:
    /// The script keeps a copy of each, by its address here.
    std::map<const std::uint8_t*, std::shared_ptr<const rt::Samples>> uploaded_;
};

class WebHttp final : public rt::Http {
public:
    RequestId send(rt::HttpRequest request, std::function<void(rt::HttpReply)> done) override;
    void cancel(RequestId request) override;

private:
    std::set<RequestId> pending_;
    RequestId lastId_ = 0;
};

class WebStorage final : public rt::Storage {
public:
    std::optional<rt::Bytes> read(const std::string& name) override;
    void write(const std::string& name, rt::ByteView content) override;
    void setAside(const std::string& name) override;
};

class WebPage final : public rt::Page {
public:
    bool available() const override { return true; }
    rt::Map parameters() const override;
    std::optional<rt::Value> call(const std::string& function, const rt::List& arguments) override;
    void addCallback(const std::string& name, std::function<void(const rt::List&)> callback) override;
    void allowDomain(const std::string& domain) override;

private:
    /// Each callback once, from when the page's host is among the allowed domains.
    void offerCallbacks();

    std::vector<std::string> allowedDomains_;
    std::vector<std::string> callbackNames_;
    std::size_t offered_ = 0;
    std::optional<std::string> origin_;
};

class WebShell final : public rt::Shell {
public:
    void openUrl(const std::string& url, const std::string& window) override;
    void setClipboard(const std::string& text) override;
    void setCursor(rt::Cursor cursor) override;
    void requestFullScreen(bool on) override;
    void setTextInput(const std::optional<rt::TextInput>& input) override;
    void saveFile(const std::string& name, rt::ByteView content) override;
    void addToPictureRoll(const rt::Canvas& picture) override;
    std::optional<rt::Paper> startPrintJob() override;
    void printPage(const rt::Canvas& picture, double width, double height) override;
};

/// A module is a WebAssembly side module that exports `createRoot`, as engine_module.cpp does; one that also
/// exports `registerClasses` has it called a turn before.
class WebModules final : public rt::ModuleLoader {
public:
    void unpack(rt::Bytes file, std::size_t maxSize,
                std::function<void(std::optional<rt::UnpackedModule>)> done) override;
    void load(rt::Bytes code, std::function<void(std::shared_ptr<rt::Object>)> done) override;

private:
    rt::Subscription handingOver_;
};

}  // namespace host
