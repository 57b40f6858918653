/*
 * Declares the Cairo side of the runtime's graphics, which needs a way to post tasks to the host's
 * loop so that decoded images can be delivered later.
 */
#pragma once

#include "runtime/platform/canvas.h"

namespace host {

class CairoGraphics final : public rt::Graphics {
public:
    /// Runs a task on a later turn of the host's loop.
    using Post = std::function<void(std::function<void()>)>;

    // Also changes how the whole process allocates large blocks.
    explicit CairoGraphics(Post post);

    std::shared_ptr<rt::Canvas> createCanvas(int width, int height) override;
    double measureText(std::string_view text, const rt::Font& font) override;
    std::vector<std::string> fontNames() const override { return {"Comfortaa", "DejaVu Sans"}; }
    // Calls `done` with null when the file is no readable PNG or JPEG.
    void decodeImage(rt::Bytes file, std::function<void(std::shared_ptr<rt::Canvas>)> done) override;
    rt::Bytes encodePng(const rt::Canvas& canvas) override;
    rt::Bytes encodeJpeg(const rt::Canvas& canvas, int quality) override;

private:
    Post post_;
};

}  // namespace host
