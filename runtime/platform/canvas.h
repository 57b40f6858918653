#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/data/bytes.h"
#include "runtime/geometry/paint.h"
#include "runtime/geometry/path.h"

namespace rt {

/// A block of pixels that can be drawn on. It starts transparent, unclipped and untransformed.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;

    /// Of the transform and the clip.
    virtual void save() = 0;
    virtual void restore() = 0;
    /// Replaces the transform; the matrix is always invertible.
    virtual void setTransform(const Matrix& matrix) = 0;
    virtual void clip(const Path& path) = 0;

    virtual void fill(const Path& path, const Paint& paint, FillRule rule) = 0;
    virtual void stroke(const Path& path, const Stroke& stroke) = 0;
    /// One line of UTF-8, starting at `origin` on its baseline. Unhinted, so that widths scale evenly.
    virtual void fillText(std::string_view text, const Font& font, Point origin, Color color) = 0;
    /// With round joins.
    virtual void strokeText(std::string_view text, const Font& font, Point origin, Color color,
                            double width) = 0;
    /// Draws `source`, smoothed, with its top left corner at the origin.
    virtual void drawCanvas(const Canvas& source, double alpha) = 0;
    /// As `drawCanvas`, with the source's colours moved as `tint` would move them.
    virtual void drawTinted(const Canvas& source, double alpha, Color tint) = 0;
    /// Moves every pixel's colour towards `color` by its alpha, and keeps each pixel's own alpha.
    virtual void tint(Color color) = 0;

    /// Red, green, blue and alpha bytes, row by row, not premultiplied.
    Bytes readPixels() const { return readRows(0, height()); }
    void writePixels(ByteView pixels) { writeRows(0, pixels); }
    /// As `readPixels`, but only `count` rows from `top` on, so that large pictures can be changed in bands.
    virtual Bytes readRows(int top, int count) const = 0;
    /// Replaces as many whole rows from `top` on as `pixels` holds.
    virtual void writeRows(int top, ByteView pixels) = 0;
};

class Graphics {
public:
    /// No canvas or decoded picture is larger.
    static constexpr int MAX_SIDE = 8191;
    static constexpr int MAX_PIXELS = 16'777'215;

    virtual ~Graphics() = default;

    /// Both sides are at least 1.
    virtual std::shared_ptr<Canvas> createCanvas(int width, int height) = 0;
    /// Whether `createCanvas` makes one of that size at once. A host that takes longer to make it than a
    /// slice of work may last says no, and makes one on a turn of its own for a later `createCanvas`.
    virtual bool prepareCanvas(int /*width*/, int /*height*/) { return true; }
    /// How far the text advances.
    virtual double measureText(std::string_view text, const Font& font) = 0;
    virtual std::vector<std::string> fontNames() const = 0;

    /// PNG or JPEG. `done` runs on a later turn, with null for anything malformed or too large.
    virtual void decodeImage(Bytes file, std::function<void(std::shared_ptr<Canvas>)> done) = 0;
    /// Both throw `Error` on failure.
    virtual Bytes encodePng(const Canvas& canvas) = 0;
    virtual Bytes encodeJpeg(const Canvas& canvas, int quality) = 0;
    /// Has what was painted so far really drawn, where the host only records it and draws it later, so that
    /// painting timed in slices pays for itself within them.
    virtual void settle() {}
};

}  // namespace rt
