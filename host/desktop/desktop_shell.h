/*
 * Answers the runtime's requests to the desktop: those about the window go on to `Window`, the
 * others to SDL or into files.
 */
#pragma once

#include "host/desktop/pdf_page.h"
#include "host/desktop/window.h"

namespace host {

class DesktopShell final : public rt::Shell {
public:
    explicit DesktopShell(Window& window) : window_(window) {}

    void openUrl(const std::string& url, const std::string& window) override;
    void setClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
    void setCursor(rt::Cursor cursor) override { window_.setCursor(cursor); }
    void requestFullScreen(bool on) override { window_.setFullScreen(on); }
    void setTextInput(const std::optional<rt::TextInput>& input) override { window_.setTextInput(input); }
    void saveFile(const std::string& name, rt::ByteView content) override;
    void addToPictureRoll(const rt::Canvas& picture) override;
    // There is no dialog to wait for, so the paper is known at once and is the one `printPage`
    // writes on.
    std::optional<rt::Paper> startPrintJob() override { return PDF_PAPER; }
    /// Hands a PDF to the desktop's viewer, which has the print dialog.
    void printPage(const rt::Canvas& picture, double width, double height) override;

private:
    // Not owned; the window must outlive the shell.
    Window& window_;
};

}  // namespace host
