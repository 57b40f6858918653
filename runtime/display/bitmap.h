#pragma once

#include "runtime/display/display_object.h"

namespace rt {

/// Pixels: a loaded picture, or one to draw display objects into.
class BitmapData : public Object {
public:
    /// Whether a bitmap can have that size, which is at least 1 by 1 and has a limit.
    static bool fits(double width, double height);

    /// Throws `Error` for a size that does not fit.
    BitmapData(int width, int height, Color fill);
    explicit BitmapData(std::shared_ptr<Canvas> canvas) : canvas_(std::move(canvas)) {}

    int width() const { return canvas_->width(); }
    int height() const { return canvas_->height(); }
    const std::shared_ptr<Canvas>& canvas() const { return canvas_; }

    /// Draws the object through `matrix` alone: its own place, scale and rotation do not apply.
    void draw(const DisplayObject& source, const Matrix& matrix = {});
    void draw(const BitmapData& source, const Matrix& matrix = {});

    /// Both throw `Error` on failure.
    Bytes encodePng() const;
    Bytes encodeJpeg(int quality) const;

private:
    std::shared_ptr<Canvas> canvas_;
};

/// Shows finished pixels, smoothed, one to a unit. Like a shape, it leaves the pointer to its parent.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<const BitmapData> data);

    const std::shared_ptr<const BitmapData>& bitmapData() const { return data_; }
    void setBitmapData(std::shared_ptr<const BitmapData> data);

    std::shared_ptr<const Drawing> drawing() const override { return drawing_; }

private:
    std::shared_ptr<const BitmapData> data_;
    std::shared_ptr<const Drawing> drawing_;
};

}  // namespace rt
