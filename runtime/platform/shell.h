#pragma once

#include <optional>
#include <string>

#include "runtime/platform/canvas.h"

namespace rt {

enum class Cursor { Arrow, Hand, Text };

/// The field that the player is typing in.
struct TextInput {
    /// In device pixels.
    Rect area;
    bool password = false;

    bool operator==(const TextInput&) const = default;
};

/// In points of 1/72 inch.
struct Paper {
    double width = 0;
    double height = 0;
    /// Centred on the sheet.
    double printableWidth = 0;
    double printableHeight = 0;

    bool landscape() const { return width > height; }
};

/// The desktop or the browser around the program.
class Shell {
public:
    virtual ~Shell() = default;

    /// Call `rt::openLink` instead, which checks the address.
    virtual void openUrl(const std::string& url, const std::string& window) = 0;
    virtual void setClipboard(const std::string& text) = 0;
    virtual void setCursor(Cursor cursor) = 0;
    /// A wish: the outcome comes back through `Runtime::fullScreenChanged`.
    virtual void requestFullScreen(bool on) = 0;
    /// Raises or lowers the on-screen keyboard.
    virtual void setTextInput(const std::optional<TextInput>& input) = 0;

    /// The browser's save-file dialog, and the installed program's picture roll. Both throw `Error`.
    virtual void saveFile(const std::string& name, ByteView content) = 0;
    virtual void addToPictureRoll(const Canvas& picture) = 0;

    /// Nothing when the job cannot start or the player cancels it.
    virtual std::optional<Paper> startPrintJob() = 0;
    /// Prints one page: the picture at the printable area's top left corner, at that size in points.
    virtual void printPage(const Canvas& picture, double width, double height) = 0;
};

}  // namespace rt
