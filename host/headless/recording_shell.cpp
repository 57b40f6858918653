/*
 * Notes links, files and pictures in lists instead of opening, saving or printing them.
 */
#include "host/headless/recording_shell.h"

#include "host/cairo/cairo_canvas.h"
#include "runtime/data/error.h"

namespace host {

namespace {

// The record keeps the picture as it was at the call, even if the caller draws on it afterwards.
std::shared_ptr<rt::Canvas> copyOf(const rt::Canvas& picture) {
    auto copy = std::make_shared<CairoCanvas>(picture.width(), picture.height());
    copy->drawCanvas(picture, 1);
    return copy;
}

}  // namespace

void RecordingShell::openUrl(const std::string& url, const std::string& window) {
    links.push_back({url, window});
}

void RecordingShell::saveFile(const std::string& name, rt::ByteView content) {
    // Thrown before anything is noted, so a refused file does not appear in `savedFiles`.
    if (refuseSaving) throw rt::Error("saving was refused");
    savedFiles.push_back({name, rt::Bytes(content.begin(), content.end())});
}

void RecordingShell::addToPictureRoll(const rt::Canvas& picture) {
    if (refuseSaving) throw rt::Error("saving was refused");
    pictureRoll.push_back(copyOf(picture));
}

void RecordingShell::printPage(const rt::Canvas& picture, double width, double height) {
    printedPages.push_back({copyOf(picture), width, height});
}

}  // namespace host
