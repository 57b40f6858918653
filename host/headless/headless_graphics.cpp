/*
 * Leaves the drawing to Cairo and keeps a ledger of large sizes: a task posted by `prepareCanvas`
 * enters a size, and `createCanvas` uses up one entry or counts a miss.
 */
#include "host/headless/headless_graphics.h"

namespace host {

HeadlessGraphics::HeadlessGraphics(TaskQueue& tasks)
    : tasks_(tasks), cairo_([this](std::function<void()> task) { tasks_.post(std::move(task)); }) {}

std::shared_ptr<rt::Canvas> HeadlessGraphics::createCanvas(int width, int height) {
    if (isLarge(width, height)) {
        const auto found = prepared_.find({width, height});
        if (found != prepared_.end()) {
            prepared_.erase(found);
        } else {
            ++largeMadeOnTheSpot;
        }
    }
    return cairo_.createCanvas(width, height);
}

bool HeadlessGraphics::prepareCanvas(int width, int height) {
    const Size size{width, height};
    if (!isLarge(width, height) || prepared_.contains(size)) return true;
    // A size already being made is not posted twice, however often the caller asks.
    if (making_.insert(size).second) {
        tasks_.post([this, size] {
            making_.erase(size);
            prepared_.insert(size);
        });
    }
    return false;
}

}  // namespace host
