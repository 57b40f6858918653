/*
 * Implements the runtime's canvas and graphics over canvases that the script holds. A `WebCanvas`
 * is a handle: it keeps a number and a size, and forwards its operations with that number.
 * `WebGraphics` makes such handles, measures text and converts pictures to and from files; it adds
 * no state of its own, so a temporary one does as well as the host's.
 */
#pragma once

#include "runtime/platform/canvas.h"

namespace host {

/// A canvas element, by the number that js/drawing.js knows it by.
class WebCanvas final : public rt::Canvas {
public:
    /// The one in the page.
    static constexpr int SCREEN = 0;

    // Takes over a canvas that exists already, together with its size; nothing is created or
    // resized here.
    WebCanvas(int id, int width, int height) : id_(id), width_(width), height_(height) {}
    // A copy would release the same number a second time.
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;
    ~WebCanvas() override;

    // The cast is unchecked, so the argument must be a `WebCanvas`; `WebGraphics` makes no other
    // kind.
    static int idOf(const rt::Canvas& canvas) { return static_cast<const WebCanvas&>(canvas).id_; }

    int width() const override { return width_; }
    int height() const override { return height_; }
    void save() override;
    void restore() override;
    void setTransform(const rt::Matrix& matrix) override;
    void clip(const rt::Path& path) override;
    void fill(const rt::Path& path, const rt::Paint& paint, rt::FillRule rule) override;
    void stroke(const rt::Path& path, const rt::Stroke& stroke) override;
    void fillText(std::string_view text, const rt::Font& font, rt::Point origin, rt::Color color) override {
        // An outline width of 0 means filled text. `strokeText` passes on widths above 0 alone, so
        // the two cannot be confused.
        drawText(text, font, origin, color, 0);
    }
    void strokeText(std::string_view text, const rt::Font& font, rt::Point origin, rt::Color color,
                    double width) override {
        if (width > 0) drawText(text, font, origin, color, width);
    }
    void drawCanvas(const rt::Canvas& source, double alpha) override;
    void drawTinted(const rt::Canvas& source, double alpha, rt::Color tint) override;
    void tint(rt::Color color) override;
    rt::Bytes readRows(int top, int count) const override;
    void writeRows(int top, rt::ByteView pixels) override;

private:
    // Sets the path that the clip, fill or stroke right after it works on.
    void trace(const rt::Path& path);
    void drawText(std::string_view text, const rt::Font& font, rt::Point origin, rt::Color color,
                  double outlineWidth);
    std::size_t rowBytes() const;

    int id_;
    // Not updated after construction: when the page changes size, the host makes a new object for
    // the screen.
    int width_;
    int height_;
};

class WebGraphics final : public rt::Graphics {
public:
    std::shared_ptr<rt::Canvas> createCanvas(int width, int height) override;
    bool prepareCanvas(int width, int height) override;
    double measureText(std::string_view text, const rt::Font& font) override;
    std::vector<std::string> fontNames() const override { return {"Comfortaa", "DejaVu Sans"}; }
    void decodeImage(rt::Bytes file, std::function<void(std::shared_ptr<rt::Canvas>)> done) override;
    rt::Bytes encodePng(const rt::Canvas& canvas) override;
    rt::Bytes encodeJpeg(const rt::Canvas& canvas, int quality) override;
    /// Also at the end of a turn: what it painted is drawn then, not in the frame that first shows it.
    void settle() override;
};

}  // namespace host
