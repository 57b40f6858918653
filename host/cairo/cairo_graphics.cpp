/*
 * Makes canvases, measures text and converts between canvases and image files, leaving the formats
 * to the image and lettering helpers. Encoding returns its bytes directly, while a decoded image
 * is handed over through the host's loop.
 */
#include "host/cairo/cairo_graphics.h"

#include <malloc.h>

#include "host/cairo/cairo_canvas.h"
#include "host/cairo/image_files.h"
#include "host/cairo/lettering.h"

namespace host {

namespace {

Pixels pixelsOf(const rt::Canvas& canvas) {
    return {canvas.width(), canvas.height(), canvas.readPixels()};
}

}  // namespace

CairoGraphics::CairoGraphics(Post post) : post_(std::move(post)) {
    // Rasters of every size come and go. Left in the heap they would riddle it with holes.
    constexpr int OWN_MAPPING_FROM = 64 << 10;
    // From 64 KiB up, which a canvas of 128 by 128 just reaches, a block gets a mapping of its own
    // that goes back to the system when freed. The setting holds for the whole process.
    mallopt(M_MMAP_THRESHOLD, OWN_MAPPING_FROM);
}

std::shared_ptr<rt::Canvas> CairoGraphics::createCanvas(int width, int height) {
    return std::make_shared<CairoCanvas>(width, height);
}

double CairoGraphics::measureText(std::string_view text, const rt::Font& font) {
    return textAdvance(text, font);
}

void CairoGraphics::decodeImage(rt::Bytes file, std::function<void(std::shared_ptr<rt::Canvas>)> done) {
    std::shared_ptr<rt::Canvas> canvas;
    if (const auto pixels = readImageFile(file)) {
        canvas = createCanvas(pixels->width, pixels->height);
        canvas->writePixels(pixels->rgba);
    }
    // The decoding is already done here; only the answer waits for a later turn, so `done` never
    // runs inside this call. It gets null when the file could not be read.
    post_([canvas, done = std::move(done)] { done(canvas); });
}

rt::Bytes CairoGraphics::encodePng(const rt::Canvas& canvas) {
    return writePng(pixelsOf(canvas));
}

rt::Bytes CairoGraphics::encodeJpeg(const rt::Canvas& canvas, int quality) {
    return writeJpeg(pixelsOf(canvas), quality);
}

}  // namespace host
