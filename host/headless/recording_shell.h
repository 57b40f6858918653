/*
 * Takes the place of the system's shell and keeps what the program asked of it in public members.
 * Links, files, pictures and printed pages pile up in the order of the calls, while the clipboard,
 * cursor, text input and full-screen wish hold just the latest value.
 */
#pragma once

#include <vector>

#include "runtime/platform/shell.h"

namespace host {

class RecordingShell final : public rt::Shell {
public:
    struct Link {
        std::string url;
        std::string window;
    };
    struct File {
        std::string name;
        rt::Bytes content;
    };
    // The width and height are those passed to `printPage`, apart from the picture's own size in
    // pixels.
    struct PrintedPage {
        std::shared_ptr<rt::Canvas> picture;
        double width = 0;
        double height = 0;
    };

    void openUrl(const std::string& url, const std::string& window) override;
    void setClipboard(const std::string& text) override { clipboard = text; }
    void setCursor(rt::Cursor shown) override { cursor = shown; }
    // Only noted here, so the program is not answered from inside its own call. Of two wishes
    // before a turn, the later one counts.
    void requestFullScreen(bool on) override { fullScreenWish = on; }
    void setTextInput(const std::optional<rt::TextInput>& input) override { textInput = input; }
    void saveFile(const std::string& name, rt::ByteView content) override;
    void addToPictureRoll(const rt::Canvas& picture) override;
    std::optional<rt::Paper> startPrintJob() override { return paper; }
    void printPage(const rt::Canvas& picture, double width, double height) override;

    std::vector<Link> links;
    std::string clipboard;
    rt::Cursor cursor = rt::Cursor::Arrow;
    /// The host grants it on its next turn.
    std::optional<bool> fullScreenWish;
    std::optional<rt::TextInput> textInput;
    std::vector<File> savedFiles;
    std::vector<std::shared_ptr<rt::Canvas>> pictureRoll;
    std::vector<PrintedPage> printedPages;

    /// Makes `saveFile` and `addToPictureRoll` throw.
    bool refuseSaving = false;
    /// Nothing: the player cancels every print job.
    std::optional<rt::Paper> paper = rt::Paper{595, 842, 523, 770};
};

}  // namespace host
