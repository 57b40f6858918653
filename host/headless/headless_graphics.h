#pragma once

#include <optional>
#include <set>
#include <utility>

#include "host/cairo/cairo_graphics.h"
#include "host/headless/task_queue.h"

namespace host {

/// Cairo's. Once `largePixels` is set it is also as slow as a browser to make a large canvas, which it makes
/// on a turn of its own when asked to prepare one.
class HeadlessGraphics final : public rt::Graphics {
public:
    explicit HeadlessGraphics(TaskQueue& tasks);

    /// From how many pixels on a canvas is large.
    std::optional<int> largePixels;
    /// How many large canvases were made on the spot, unprepared.
    int largeMadeOnTheSpot = 0;

    std::shared_ptr<rt::Canvas> createCanvas(int width, int height) override;
    bool prepareCanvas(int width, int height) override;
    double measureText(std::string_view text, const rt::Font& font) override {
        return cairo_.measureText(text, font);
    }
    std::vector<std::string> fontNames() const override { return cairo_.fontNames(); }
    void decodeImage(rt::Bytes file, std::function<void(std::shared_ptr<rt::Canvas>)> done) override {
        cairo_.decodeImage(std::move(file), std::move(done));
    }
    rt::Bytes encodePng(const rt::Canvas& canvas) override { return cairo_.encodePng(canvas); }
    rt::Bytes encodeJpeg(const rt::Canvas& canvas, int quality) override {
        return cairo_.encodeJpeg(canvas, quality);
    }

private:
    using Size = std::pair<int, int>;

    bool isLarge(int width, int height) const { return largePixels && width * height >= *largePixels; }

    TaskQueue& tasks_;
    CairoGraphics cairo_;
    /// Made ahead, each for one `createCanvas`; and being made.
    std::multiset<Size> prepared_;
    std::set<Size> making_;
};

}  // namespace host
